#!/bin/sh
# Cross-builds the Windows benchmarks in build-windows-bench/ and runs them
# under Wine, in a Wine session of their own (tools/wine-session.sh), from a
# folder that holds a copy of pictures/:
#   tools/windows-bench.sh [startup] [paint] [render]   (all three by default)
# startup: start-up to the first painted frame against a bare window;
# paint: a picture box's first paint against a plain libjpeg decode;
# render: the render pass against its picture reads and header parses.
# KORVANTH_BENCH_ARGS goes to each Google Benchmark program (paint, render),
# KORVANTH_STARTUP_RUNS (21) sets the start-up runs of each program.
#   tools/windows-bench.sh --once
# is the test command's check: all three, each once with the fewest iterations
# it takes, built with warnings as errors; a program that fails or crashes
# fails it. Its timings mean nothing.
set -eu
cd "$(dirname "$0")/.."
build=build-windows-bench
werror=OFF
if [ "${1:-}" = --once ]; then
    shift
    [ $# -eq 0 ] || { echo "usage: $0 --once" >&2; exit 2; }
    KORVANTH_STARTUP_RUNS=3
    KORVANTH_BENCH_ARGS=--benchmark_min_time=0
    export KORVANTH_STARTUP_RUNS KORVANTH_BENCH_ARGS
    werror=ON
fi

if [ "${1:-}" = --in-session ]; then
    shift
    bench=$(pwd)/$build/bench/win32
    cd "$build/bench-run"
    for name in "$@"; do
        echo "== $name"
        case $name in
            startup) ../../tools/wine-run.sh "$WINEPREFIX" "$bench/startup_bench.exe" "${KORVANTH_STARTUP_RUNS:-21}" ;;
            # shellcheck disable=SC2086 # the arguments are words
            paint) ../../tools/wine-run.sh "$WINEPREFIX" "$bench/picture_paint_bench.exe" ${KORVANTH_BENCH_ARGS:-} ;;
            # shellcheck disable=SC2086
            render) ../../tools/wine-run.sh "$WINEPREFIX" "$bench/render_pass_bench.exe" ${KORVANTH_BENCH_ARGS:-} ;;
        esac
    done
    exit 0
fi

[ $# -gt 0 ] || set -- startup paint render
for name in "$@"; do
    case $name in
        startup | paint | render) ;;
        *) echo "usage: $0 [startup] [paint] [render] | --once" >&2; exit 2 ;;
    esac
done
mkdir -p "$build"
deps=$(tools/windows-deps.sh "$build" --benchmarks)
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVANTH_WINDOWS_DEPS="$deps" -DKORVANTH_BENCHMARKS=ON -DBUILD_TESTING=OFF -DKORVANTH_WERROR=$werror \
    >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target startup_bench picture_paint_bench render_pass_bench
rm -rf "$build/bench-run"
mkdir -p "$build/bench-run/pictures"
cp pictures/*.jpg "$build/bench-run/pictures/"
exec tools/wine-session.sh "$build" "$0" --in-session "$@"
