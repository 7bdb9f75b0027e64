#!/bin/sh
# Runs a command in a Wine session of a Windows build:
#   tools/wine-session.sh BUILD COMMAND [ARGUMENTS...]
# on an Xvfb display of its own (DISPLAY), with the build folder's own Wine
# prefix (WINEPREFIX=BUILD/wine) and one Wine server kept running until the
# command ends, so that each Windows program the command starts (through
# tools/wine-run.sh) takes a fraction of a second. KORVANTH_WINE_DISPLAY
# (":120") picks the display; by default Xvfb takes the first free one.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BUILD COMMAND [ARGUMENTS...]" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift
export WINEPREFIX="$build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
server=/usr/lib/wine/wineserver64
scratch="$build/wine-session"
rm -rf "$scratch"
mkdir -p "$scratch"

xvfb=""
cleanup() {
    "$server" -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck disable=SC2086 # no display given: the argument is left out
Xvfb ${KORVANTH_WINE_DISPLAY:-} -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$scratch/display")
export DISPLAY="$display"

# One server for the whole run, in a session of its own and with its output
# detached (else it would hold this script's caller until it ended). It returns
# once it is ready for clients.
mkdir -p "$WINEPREFIX"
setsid -w "$server" -p </dev/null >/dev/null 2>&1
# The prefix is made, and Wine's own services started, before the command runs
# and apart from this script's output, which they would otherwise hold open.
"$repo/tools/wine-run.sh" "$WINEPREFIX" cmd /c exit 0 </dev/null >"$scratch/start.log" 2>&1 ||
    { cat "$scratch/start.log" >&2; echo "Wine did not start" >&2; exit 1; }

"$@"
