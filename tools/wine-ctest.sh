#!/bin/sh
# Runs a Windows build's CTest suite under Wine:
#   tools/wine-ctest.sh BUILD [CTEST-ARGUMENTS...]
# in a Wine session of its own (tools/wine-session.sh): its own Xvfb display,
# the build folder's own Wine prefix (BUILD/wine) and one Wine server kept
# running for the whole run, so that each test program starts in a fraction of
# a second. KORVANTH_WINE_DISPLAY (":120") picks the display; by default Xvfb
# takes the first free one.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 BUILD [CTEST-ARGUMENTS...]" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift
exec "$repo/tools/wine-session.sh" "$build" ctest --test-dir "$build" --no-tests=error "$@"
