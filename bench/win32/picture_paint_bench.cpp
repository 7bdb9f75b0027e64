// A picture box's first paint of a 513 x 377 picture on Windows: the decode at
// that paint (through the codec's JpegGraphic) and the draw with the system's
// bitmap calls, against a plain libjpeg decode of the same file's bytes by the
// same build. The box stands where the main window has its picture, in a shown
// form. BM_FirstPaint reports `x_plain`, its median over the plain decode's,
// both measured in the same run; BM_Decode and BM_Redraw split the paint into
// its decode and its draw.
//
// Run in a folder that holds ./pictures (see the README's benchmark section):
//   picture_paint_bench.exe
#include <benchmark/benchmark.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <iterator>
#include <string>
#include <vector>

#include "codec/jpeg_picture.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/win32/native.h"
#include "tests/support/picture_samples.h"

namespace {

using Clock = std::chrono::steady_clock;

// A page picture of the set, 513 x 377 as every page picture.
constexpr const char* kPicture = "./pictures/Textur2_G.jpg";

struct Setup {
    Setup() {
        korvanth::registerJpegFormat();
        application.Initialize();
        image = platform::make<platform::TImage>(form, "Image1", platform::Rect{4, 33, 513, 377});
        form.show();
        platform::win32::pumpMessages();
        std::ifstream in(kPicture, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int argc = 1;
    char name[16] = "bench";
    char* argv[2] = {name, nullptr};
    platform::TApplication application{argc, argv};
    platform::TForm form{"Form1", platform::Rect{265, 157, 520, 608}};
    platform::TImage* image = nullptr;
    std::string file;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// One load (not timed), then the box's first paint of it, drawn now.
double firstPaint() {
    Setup& s = setup();
    s.image->picture().LoadFromFile(kPicture);
    const HWND box = platform::win32::hwndOf(*s.image);
    InvalidateRect(box, nullptr, FALSE);
    const auto start = Clock::now();
    UpdateWindow(box);
    GdiFlush();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (!s.image->picture().graphic()->decodeAttempted()) throw std::runtime_error("the box did not paint");
    return elapsed;
}

double plainDecode() {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(korvanth::samples::plainDecode(setup().file));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_FirstPaint(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(firstPaint());
    // The two in turn, so that both see the machine as it is now.
    std::vector<double> paints, plains;
    for (int i = 0; i < 101; ++i) {
        paints.push_back(firstPaint());
        plains.push_back(plainDecode());
    }
    const double paint = median(paints), plain = median(plains);
    state.counters["plain_us"] = plain * 1e6;
    state.counters["x_plain"] = paint / plain;
}
BENCHMARK(BM_FirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainDecode(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(plainDecode());
}
BENCHMARK(BM_PlainDecode)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The decode alone, as the first paint asks for it.
void BM_Decode(benchmark::State& state) {
    for (auto _ : state) {
        platform::TPicture picture;
        picture.LoadFromFile(kPicture);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(picture.graphic()->decoded(513, 377));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Decode)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The draw alone: a later paint of the decoded picture.
void BM_Redraw(benchmark::State& state) {
    firstPaint();
    const HWND box = platform::win32::hwndOf(*setup().image);
    for (auto _ : state) {
        InvalidateRect(box, nullptr, FALSE);
        const auto start = Clock::now();
        UpdateWindow(box);
        GdiFlush();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Redraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
