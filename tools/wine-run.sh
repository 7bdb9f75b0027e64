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
# The marker's name changes with the settings below, so that a prefix made
# before gets them too.
ready="$WINEPREFIX/.korvanth-prefix-2"
if [ ! -e "$ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -e "$ready" ]; then
            "$wine" wineboot -i >/dev/null 2>&1
            # Windows are not left to a window manager: there is none on the test
            # display, and Wine would wait two seconds for one each time a window
            # is shown again. Wine then draws the frames itself, as Windows does.
            "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
            # A program that crashes ends at once with the crash in its output,
            # instead of waiting in the crash dialog for a user who never comes.
            "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
            # Debian's Wine does not look where fonts-wine puts Wine's own fonts:
            # the prefix's font folder gets them, the designed "MS Sans Serif"
            # among them, so that the windows are laid out in it as on Windows.
            fonts="$WINEPREFIX/drive_c/windows/Fonts"
            mkdir -p "$fonts"
            for font in /usr/share/wine/fonts/*; do
                [ -e "$font" ] && ln -sf "$font" "$fonts/"
            done
            touch "$ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
