#!/bin/sh
# Sets up, builds and runs the whole test suite, then builds and runs it a second
# time with AddressSanitizer and UndefinedBehaviorSanitizer, and a third time
# cross-built for Windows, under Wine.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
# The benchmark programs are built and each run once, briefly, among the tests.
# Every build of this command treats a warning as an error.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTH_BENCHMARKS=ON -DKORVANTH_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The program as tools/run-tutorial.sh builds it for a reader: another compiler,
# and each library read as one file.
tools/build-tutorial.sh build-tutorial

# The sanitizer pass. LeakSanitizer stays on for every test, the random-events
# suite's full walkthrough of both windows included; tools/lsan.supp names the
# third-party caches it may ignore. A memory error or undefined behaviour ends the
# test that hits it.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTH_SANITIZE=ON -DKORVANTH_WERROR=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions="$(pwd)/tools/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 1200

# The Windows pass: the same suite cross-built for Windows with MinGW-w64 and
# run under Wine, on an Xvfb display of its own, with the build folder's own Wine
# prefix and one Wine server for the whole run. The libraries it links are built
# for Windows once per build folder.
# Under Wine each event of the random sequences costs some thirty times its
# native time, so that suite runs 300 sequences there instead of 2000.
tools/build-windows.sh -DKORVANTH_WERROR=ON
KORVANTH_RANDOM_SEQUENCES=${KORVANTH_RANDOM_SEQUENCES:-300} \
    tools/wine-ctest.sh build-windows --output-on-failure -j "$(nproc)" --timeout 1800

# Each Windows benchmark program once, briefly, under Wine: one that fails or
# crashes fails the tests.
tools/windows-bench.sh --once

# The Windows release as a reader gets it: the installer and the zip installed,
# started, walked and removed under Wine (with helpers of the Linux build), and
# the whole release built a second time elsewhere, to the same bytes.
tests/windows/release_test.sh build-windows/release build
tests/windows/reproducible_test.sh build-windows
