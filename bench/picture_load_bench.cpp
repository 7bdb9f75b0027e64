// What a picture costs: one load (read plus header) against a bare read and a
// bare libjpeg header parse; the first paint (decode of the box's part) against
// a plain full libjpeg decode; a 16000 x 16000 picture's first paint against a
// 513 x 377 one, with the memory it adds: once as encoders write it by default,
// which must be decoded across its full width, and once with restart markers
// every ten blocks, which is cut to the box's part first. For the first, a
// plain libjpeg decode of the rows the box shows, at the picture's full width,
// is the floor that the format sets.
//
//   cmake -S . -B build-bench -G Ninja -DKORVANTH_BENCHMARKS=ON
//   cmake --build build-bench --target picture_load_bench
//   build-bench/bench/picture_load_bench
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_picture_read.h"
#include "platform/picture.h"
#include "tests/support/process_memory.h"
#include "tests/support/picture_samples.h"
#include "codec/jpeg_picture.h"

namespace {

namespace fs = std::filesystem;
using namespace korvanth::samples;
using korvanth::bench::bareReadAndHeader;

// A scratch working directory with ./pictures/Screen.jpg (513 x 377),
// ./pictures/Huge.jpg and ./pictures/HugeRestart.jpg (16000 x 16000, made once
// and kept in /tmp).
struct Setup {
    Setup() {
        korvanth::registerJpegFormat();
        dir = fs::temp_directory_path() / ("korvanth-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "pictures");
        fs::current_path(dir);
        screen = makeJpeg({.width = 513, .height = 377, .quality = 90});
        std::ofstream("pictures/Screen.jpg", std::ios::binary) << screen;
        keep("korvanth-bench-huge-16000.jpg", {.width = 16000, .height = 16000, .quality = 75}, "Huge.jpg");
        keep("korvanth-bench-huge-16000-restart.jpg",
             {.width = 16000, .height = 16000, .quality = 75, .restartInterval = 10}, "HugeRestart.jpg");
    }
    ~Setup() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(dir, ignored);
    }
    void keep(const char* cacheName, const JpegRecipe& recipe, const char* name) {
        const fs::path cache = fs::temp_directory_path() / cacheName;
        if (!fs::exists(cache)) std::ofstream(cache, std::ios::binary) << makeJpeg(recipe);
        fs::copy_file(cache, dir / "pictures" / name, fs::copy_options::overwrite_existing);
    }
    fs::path dir;
    std::string screen;
};

Setup& setup() {
    static Setup instance;
    return instance;
}


using korvanth::testing::Memory;
using korvanth::testing::memoryKiB;

void BM_Load(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        platform::TPicture picture;
        picture.LoadFromFile("./pictures/Screen.jpg");
        benchmark::DoNotOptimize(picture.graphic());
    }
}
BENCHMARK(BM_Load);

void BM_BareReadAndHeader(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(bareReadAndHeader("./pictures/Screen.jpg"));
}
BENCHMARK(BM_BareReadAndHeader);

// The first paint's work: the decode of what a 513 x 377 box shows. Before the
// timed runs, one decode measures the memory it adds beyond the file's bytes
// (the peak resident size, reset just before it).
void firstPaint(benchmark::State& state, const char* path) {
    setup();
    {
        platform::TPicture picture;
        picture.LoadFromFile(path);
        ::malloc_trim(0);  // freed memory goes back, so that reuse shows as growth
        const long before = memoryKiB(Memory::Resident);
        korvanth::testing::startNewPeak();
        picture.graphic()->decoded(513, 377);
        state.counters["added_MiB"] = static_cast<double>(memoryKiB(Memory::PeakResident) - before) / 1024.0;
        state.counters["file_MiB"] = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<platform::TPicture>();
        picture->LoadFromFile(path);
        state.ResumeTiming();
        benchmark::DoNotOptimize(picture->graphic()->decoded(513, 377));
        state.PauseTiming();
        picture.reset();
        state.ResumeTiming();
    }
}

void BM_FirstPaint_513x377(benchmark::State& state) { firstPaint(state, "./pictures/Screen.jpg"); }
BENCHMARK(BM_FirstPaint_513x377)->Unit(benchmark::kMicrosecond);

void BM_PlainFullDecode_513x377(benchmark::State& state) {
    const std::string& file = setup().screen;
    for (auto _ : state) benchmark::DoNotOptimize(plainDecode(file));
}
BENCHMARK(BM_PlainFullDecode_513x377)->Unit(benchmark::kMicrosecond);

void BM_FirstPaint_16000x16000(benchmark::State& state) { firstPaint(state, "./pictures/Huge.jpg"); }
BENCHMARK(BM_FirstPaint_16000x16000)->Unit(benchmark::kMicrosecond);

// The rows a 377-pixel box shows, decoded by libjpeg at full width and without
// a crop, from the file's bytes in memory.
void BM_PlainVisibleRows_16000x16000(benchmark::State& state) {
    setup();
    std::ifstream in("./pictures/Huge.jpg", std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> row;
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr err{};
        info.err = jpeg_std_error(&err);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        row.resize(static_cast<std::size_t>(info.output_width) * 4);
        JSAMPROW rows[1] = {row.data()};
        while (info.output_scanline < 377) jpeg_read_scanlines(&info, rows, 1);
        benchmark::DoNotOptimize(row.data());
        jpeg_abort_decompress(&info);
        jpeg_destroy_decompress(&info);
    }
}
BENCHMARK(BM_PlainVisibleRows_16000x16000)->Unit(benchmark::kMicrosecond);

void BM_FirstPaint_16000x16000_RestartMarkers(benchmark::State& state) {
    firstPaint(state, "./pictures/HugeRestart.jpg");
}
BENCHMARK(BM_FirstPaint_16000x16000_RestartMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
