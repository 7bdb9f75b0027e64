#!/bin/sh
# Sets up, builds and starts the tutorial from the repository root, so that
# "./pictures" resolves to the picture set.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec ./build/korvanth-mapping-tutorial
