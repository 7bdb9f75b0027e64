#!/bin/sh
# Sets up, builds and starts the tutorial from the repository root, so that
# "./pictures" resolves to the picture set. Installs and builds only what the
# program needs, in a build folder of its own (build-tutorial/): the tests, the
# handbook and the packages they need stay out. No debugging information: the
# reader only runs it, and the build is a sixth quicker without.
set -eu
cd "$(dirname "$0")/.."
build=build-tutorial
tools/install-deps.sh
echo "Configuring"
mkdir -p "$build"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKORVANTH_HANDBOOK=OFF >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    echo "Configuring failed (the whole output: $build/configure.log)" >&2
    exit 1
fi
echo "Building the program"
cmake --build "$build" --target korvanth-mapping-tutorial
echo "Starting"
exec "./$build/korvanth-mapping-tutorial"
