// A picture box's first paint of a 513 x 377 picture on Windows: the decode at
// that paint (through the codec's JpegGraphic) and the draw with the system's
// bitmap calls, against a plain libjpeg decode of the same file's bytes by the
// same build. The box stands where the main window has its picture, in a shown
// form. BM_FirstPaint reports `x_plain`, its median over the plain decode's,
// both measured in the same run, and the same for its two parts: the decode
// alone (`decode_x_plain`, also BM_Decode) and a later paint of the decoded
// picture, the draw alone (`draw_x_plain`, also BM_Redraw).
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
    const platform::TGraphic* graphic = s.image->picture().graphic();
    if (graphic->decodeAttempted()) throw std::runtime_error("the load painted the box already");
    const auto start = Clock::now();
    UpdateWindow(box);
    GdiFlush();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (!graphic->decodeAttempted()) throw std::runtime_error("the box did not paint");
    return elapsed;
}

double plainDecode() {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(korvanth::samples::plainDecode(setup().file));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One load (not timed), then the decode alone, as the first paint asks for it.
double decodeOnly() {
    platform::TPicture picture;
    picture.LoadFromFile(kPicture);
    const auto start = Clock::now();
    benchmark::DoNotOptimize(picture.graphic()->decoded(513, 377));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A later paint of the decoded picture: the draw alone.
double redraw() {
    const HWND box = platform::win32::hwndOf(*setup().image);
    InvalidateRect(box, nullptr, FALSE);
    const auto start = Clock::now();
    UpdateWindow(box);
    GdiFlush();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_FirstPaint(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(firstPaint());
    // In turn, so that all see the machine as it is now.
    std::vector<double> paints, plains, decodes, draws;
    for (int i = 0; i < 101; ++i) {
        paints.push_back(firstPaint());
        draws.push_back(redraw());
        plains.push_back(plainDecode());
        decodes.push_back(decodeOnly());
    }
    const double plain = median(plains);
    state.counters["plain_us"] = plain * 1e6;
    state.counters["x_plain"] = median(paints) / plain;
    // The paint's two parts, each over the plain decode.
    state.counters["decode_x_plain"] = median(decodes) / plain;
    state.counters["draw_x_plain"] = median(draws) / plain;
}
BENCHMARK(BM_FirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainDecode(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(plainDecode());
}
BENCHMARK(BM_PlainDecode)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(decodeOnly());
}
BENCHMARK(BM_Decode)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Redraw(benchmark::State& state) {
    firstPaint();
    for (auto _ : state) state.SetIterationTime(redraw());
}
BENCHMARK(BM_Redraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
