#!/bin/sh
# Configures and builds the program alone, as tools/run-tutorial.sh starts it,
# in build-tutorial/ (or the folder given). A release build without debugging
# information, which the reader does not need and which builds a sixth quicker.
# clang 15, the compiler tools/install-deps.sh installs for the program, and one
# unity file per library: Qt's headers are read once for the whole backend
# instead of once per file, which nearly halves the build on two cores. The test
# command builds the program this way too, so that code only this build reads
# whole still compiles.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-tutorial}
echo "Configuring"
mkdir -p "$build"
# A folder configured for another compiler (by an older version of this
# script) starts anew: on a change of compiler CMake drops its cache, and the
# options below with it, and configures the tests and the handbook back in.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-15$' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKORVANTH_HANDBOOK=OFF -DCMAKE_C_COMPILER=clang-15 -DCMAKE_CXX_COMPILER=clang++-15 \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    echo "Configuring failed (the whole output: $build/configure.log)" >&2
    exit 1
fi
echo "Building the program"
cmake --build "$build" --target korvanth-mapping-tutorial
