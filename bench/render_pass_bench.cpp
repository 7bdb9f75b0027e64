// One render pass of the main window at typical states, German and English,
// against its floor: the bare cost of the picture reads and header parses that
// the same pass performs (fopen/fread of the same files, libjpeg's header parse).
// Each pass benchmark reports `x_floor`, its time over the floor, the two
// measured in turn in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DKORVANTH_BENCHMARKS=ON
//   cmake --build build-bench --target render_pass_bench
//   build-bench/bench/render_pass_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>


#include "bench/bare_picture_read.h"
#include "bench/bench_support.h"
#include "platform/controls.h"

namespace {

using namespace korvanth;
using korvanth::bench::bareReadAndHeader;
using korvanth::bench::session;

struct Typical {
    const char* name;
    MapKind kind;
    int presses;  // Next presses along the kind's path after the kind is chosen
    int intro;    // Next presses on page 0 when no kind is chosen
};

// Page 0 mid-introduction; the passability page (page 4, step 1) of a ground map;
// the conclusion (page 8, step 1) of a space map, where every pass runs the
// leave-forward rows of pages 1, 6 and 7 again.
const Typical kTypical[] = {
    {"Page0", MapKind::None, 0, 3},
    {"GroundPage4", MapKind::Ground, 8 + 6 + 6 + 1, 0},
    {"SpacePage8", MapKind::Space, 8 + 7 + 12 + 1, 0},
};

// The picture paths one pass loads, in order, recorded from the picture boxes.
std::vector<std::string> loadsOfOnePass() {
    TForm1& f = session().f1();
    std::vector<std::string> loads;
    std::vector<std::function<void()>> saved;
    platform::TImage* images[] = {f.Image1, f.Image2, f.Image3, f.Image4, f.Image5, f.Image6, f.Image7};
    for (platform::TImage* image : images) {
        saved.push_back(image->picture().OnChange);
        image->picture().OnChange = [&loads, image] { loads.push_back(image->picture().source()); };
    }
    platform::invokeGuarded([&f] { f.steps(); });
    for (std::size_t i = 0; i < saved.size(); ++i) images[i]->picture().OnChange = saved[i];
    return loads;
}

// The floor: read each file whole with stdio and parse its header with libjpeg.
void floorPass(const std::vector<std::string>& loads) {
    for (const std::string& path : loads) benchmark::DoNotOptimize(bareReadAndHeader(path.c_str()));
}

// The median of many short runs, so that one slow run does not set it.
double median(std::vector<double> runs) {
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

template <class Work>
double secondsPerRun(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 50;
}

void BM_RenderPass(benchmark::State& state, Language language, Typical typical) {
    session().reach(language, typical.kind, typical.presses, typical.intro);
    const std::vector<std::string> loads = loadsOfOnePass();
    TForm1& f = session().f1();
    // What a click runs after the state change: the pass inside the event handler's
    // frame, which brings the text boxes and the front page up to date once at its end.
    const auto pass = [&f] { platform::invokeGuarded([&f] { f.steps(); }); };
    for (auto _ : state) pass();
    // The pass and its floor in turn, so that both see the machine as it is now.
    std::vector<double> passes, floors;
    for (int r = 0; r < 31; ++r) {
        passes.push_back(secondsPerRun(pass));
        floors.push_back(secondsPerRun([&loads] { floorPass(loads); }));
    }
    const double floor = median(floors);
    state.counters["loads"] = static_cast<double>(loads.size());
    state.counters["floor_us"] = floor * 1e6;
    // A pass that names no picture has no floor to compare with; its time stands alone.
    if (!loads.empty()) state.counters["x_floor"] = median(passes) / floor;
}

void BM_PictureFloor(benchmark::State& state, Language language, Typical typical) {
    session().reach(language, typical.kind, typical.presses, typical.intro);
    const std::vector<std::string> loads = loadsOfOnePass();
    for (auto _ : state) floorPass(loads);
    state.counters["loads"] = static_cast<double>(loads.size());
}

const bool registered = [] {
    for (Language language : {Language::German, Language::English}) {
        const std::string lang = language == Language::German ? "German" : "English";
        for (const Typical& t : kTypical) {
            benchmark::RegisterBenchmark(("BM_RenderPass/" + lang + "/" + t.name).c_str(), BM_RenderPass, language, t)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_PictureFloor/" + lang + "/" + t.name).c_str(), BM_PictureFloor, language, t)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return korvanth::bench::runBenchmarks(argc, argv, korvanth::bench::endSession); }
