#pragma once
// The main of the benchmark programs that keep an application object: Google
// Benchmark's, then `end` while main() still runs. Left to a static's
// destructor at exit, the application object would end after the toolkit's own
// statics (see app/startup.h).
#include <benchmark/benchmark.h>

namespace korvanth::bench {

inline int runBenchmarks(int argc, char** argv, void (*end)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    end();
    return 0;
}

}  // namespace korvanth::bench
