#pragma once
// A picture box's first paint, timed the same way on every system:
// BM_FirstPaint with its counters and one benchmark per part and reference.
// For the counters each part and each reference is sampled in turn, so that
// all see the machine as it is at that moment, and the medians are compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture.h"
#include "tests/support/picture_samples.h"

namespace korvanth::bench {

// A page picture of the set, 513 x 377 as every page picture.
inline constexpr const char* kPaintedPicture = "./pictures/Textur2_G.jpg";

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plain libjpeg decode of the picture file's bytes, by the same build.
inline double timePlainDecode(const std::string& file) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(samples::plainDecode(file));
    return secondsSince(start);
}

// One load (not timed), then the codec's decode alone, as the first paint asks for it.
inline double timeDecodeOnly() {
    platform::TPicture picture;
    picture.LoadFromFile(kPaintedPicture);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(picture.graphic()->decoded(513, 377));
    return secondsSince(start);
}

// Each returns the seconds of one run.
struct FirstPaintParts {
    std::function<double()> firstPaint;   // one load (not timed), then the box's first paint of it
    std::function<double()> plainDecode;  // a plain libjpeg decode of the same file's bytes
    std::function<double()> decodeOnly;   // the decode alone, as the first paint asks for it
    std::function<double()> redraw;       // a later paint of the decoded picture: the draw alone
    std::function<double()> bareDraw;     // a bare window's paint of as many pixels with the same call
    std::function<double()> emptyPaint;   // a bare window's paint that draws nothing
};

inline double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

inline void countFirstPaint(benchmark::State& state, const FirstPaintParts& parts) {
    std::vector<double> paints, plains, decodes, draws, bareDraws, emptyPaints;
    for (int i = 0; i < 101; ++i) {
        paints.push_back(parts.firstPaint());
        draws.push_back(parts.redraw());
        bareDraws.push_back(parts.bareDraw());
        emptyPaints.push_back(parts.emptyPaint());
        plains.push_back(parts.plainDecode());
        decodes.push_back(parts.decodeOnly());
    }
    const double plain = median(plains), paint = median(paints), bareDraw = median(bareDraws);
    state.counters["plain_us"] = plain * 1e6;
    state.counters["x_plain"] = paint / plain;
    // The paint's two parts, each over the plain decode.
    state.counters["decode_x_plain"] = median(decodes) / plain;
    state.counters["draw_x_plain"] = median(draws) / plain;
    // The draw against a bare window's draw of as many pixels.
    state.counters["draw_x_bare"] = median(draws) / bareDraw;
    // What the system's own parts cost together: the plain decode and a bare
    // window's draw of the decoded pixels. What the program adds is over this.
    state.counters["x_plain_bare_draw"] = paint / (plain + bareDraw);
    // A paint that draws nothing, over the plain decode: what no paint can go below.
    state.counters["empty_paint_x_plain"] = median(emptyPaints) / plain;
}

// Registers BM_FirstPaint, BM_PlainDecode, BM_Decode, BM_Redraw, BM_BareDraw
// and BM_EmptyPaint, each timed by the part's own clock.
inline void registerFirstPaintBenchmarks(const FirstPaintParts& parts) {
    const auto timed = [](const char* name, std::function<void(benchmark::State&)> body) {
        benchmark::RegisterBenchmark(name, std::move(body))->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    const auto each = [timed](const char* name, std::function<double()> part) {
        timed(name, [part](benchmark::State& state) {
            for (auto _ : state) state.SetIterationTime(part());
        });
    };
    timed("BM_FirstPaint", [parts](benchmark::State& state) {
        for (auto _ : state) state.SetIterationTime(parts.firstPaint());
        countFirstPaint(state, parts);
    });
    each("BM_PlainDecode", parts.plainDecode);
    each("BM_Decode", parts.decodeOnly);
    timed("BM_Redraw", [parts](benchmark::State& state) {
        parts.firstPaint();
        for (auto _ : state) state.SetIterationTime(parts.redraw());
    });
    each("BM_BareDraw", parts.bareDraw);
    each("BM_EmptyPaint", parts.emptyPaint);
}

}  // namespace korvanth::bench
