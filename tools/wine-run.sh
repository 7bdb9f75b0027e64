#!/bin/sh
# Runs one Windows program under 64-bit Wine in the build folder's own prefix:
#   tools/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# CTest starts every Windows test through this (the cross build's emulator).
# tools/wine-ctest.sh provides the X display and keeps one Wine server running
# for a whole run; without it, each program starts a server of its own.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 WINEPREFIX PROGRAM [ARGUMENTS...]" >&2; exit 2; }
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko in the prefix: the tutorial needs neither, and without this
# the prefix's set-up offers to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64

# The prefix is made once, by whichever program comes first; the others wait.
if [ ! -e "$WINEPREFIX/.korvanth-ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -e "$WINEPREFIX/.korvanth-ready" ]; then
            "$wine" wineboot -i >/dev/null 2>&1
            touch "$WINEPREFIX/.korvanth-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
