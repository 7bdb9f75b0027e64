#!/bin/sh
# Sets up, builds and starts the tutorial from the repository root, so that
# "./pictures" resolves to the picture set. Installs and builds only what the
# program needs, in a build folder of its own (build-tutorial/, see
# tools/build-tutorial.sh): the tests, the handbook and the packages they need
# stay out.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build-tutorial.sh build-tutorial
echo "Starting"
exec ./build-tutorial/korvanth-mapping-tutorial
