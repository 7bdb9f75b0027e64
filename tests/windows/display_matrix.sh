#!/bin/sh
# The tutorial's windows at every scale and screen size a reader may have:
#   tests/windows/display_matrix.sh DISPLAY_CHECK.exe SCRATCH
# For each row of the table, the prefix's DPI (LogPixels) is set, an Xvfb
# screen of the row's size is started, and display_check runs in German and in
# English: both windows inside the screen, every control inside its window, one
# row of tabs without scroll arrows, every caption whole. Rows marked "plain"
# run in a prefix without Wine's own fonts, where the designed font is missing
# and the system gives another; the others in one that has it, as the other
# Windows tests do. Both prefixes live in SCRATCH and are made on the first run.
# Where the designed font is missing, the program's log says which font and size
# each window took; at 100 % with the designed font it keeps quiet.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 DISPLAY_CHECK.exe SCRATCH" >&2; exit 2; }
check=$1
scratch=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

# fonts/plain  DPI  screen
rows='
fonts 96  1024x768
fonts 96  1366x768
fonts 96  1920x1080
fonts 96  2560x1440
fonts 120 1024x768
fonts 120 1366x768
fonts 120 1920x1080
fonts 120 2560x1440
fonts 144 1024x768
fonts 144 1366x768
fonts 144 1920x1080
fonts 144 2560x1440
fonts 192 1024x768
fonts 192 1366x768
fonts 192 1920x1080
fonts 192 2560x1440
fonts 240 1024x768
fonts 240 1366x768
fonts 240 1920x1080
fonts 240 2560x1440
plain 96  1024x768
plain 96  1920x1080
plain 144 1920x1080
plain 192 1366x768
plain 240 2560x1440
'

xvfb=""
stop_x() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=""
    fi
}
stop_wine() {
    for prefix in "$scratch/fonts" "$scratch/plain"; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix "$server" -k 2>/dev/null || true
    done
}
trap 'stop_wine; stop_x' EXIT
trap 'exit 130' INT TERM

# A display of the given size; its number is the first free one.
start_x() {
    stop_x
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(head -n 1 "$scratch/display")
    export DISPLAY
}

# The two prefixes: the same making as the test prefix's (tools/wine-run.sh),
# with its fonts or without them. The marker's name changes with the settings,
# so that a prefix made before gets them too.
make_prefix() {
    prefix="$scratch/$1"
    [ -e "$prefix/.made-2" ] && return
    rm -rf "$prefix"
    mkdir -p "$prefix"
    WINEPREFIX=$prefix "$wine" wineboot -i >/dev/null 2>&1
    WINEPREFIX=$prefix "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    WINEPREFIX=$prefix "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    if [ "$1" = fonts ]; then
        mkdir -p "$prefix/drive_c/windows/Fonts"
        for font in /usr/share/wine/fonts/*; do
            [ -e "$font" ] && ln -sf "$font" "$prefix/drive_c/windows/Fonts/"
        done
    fi
    WINEPREFIX=$prefix "$server" -w
    touch "$prefix/.made-2"
}

screen=""
cd "$repo"  # the program reads ./pictures
while read -r fonts dpi size; do
    [ -n "$fonts" ] || continue
    [ "$size" = "$screen" ] || { start_x "$size"; screen=$size; }
    make_prefix "$fonts"
    export WINEPREFIX="$scratch/$fonts"
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    "$server" -k 2>/dev/null || true
    "$server" -w
    for language in de en; do
        log="$scratch/$fonts-$dpi-$size-$language.log"
        passed=yes
        timeout 120 "$wine" "$check" "$language" >"$log" 2>&1 || passed=no
        case "$fonts $dpi" in
            plain*) for form in Form1 Form2; do
                        grep -Eq "^korvanth-mapping-tutorial: $form: window font \".+\" [0-9.]+ pt at [0-9]+ dpi" "$log" ||
                            { echo "  $form: the log does not say which font it took" >>"$log"; passed=no; }
                    done ;;
            "fonts 96") ! grep -q 'window font' "$log" ||
                            { echo "  the log tells of a font though the designed one fits" >>"$log"; passed=no; } ;;
        esac
        # At 100 % the stand-in face keeps its marks at some size that fits:
        # a letter drawn as its bare one there is a fault, told or not.
        if [ "$fonts $dpi" = "plain 96" ] && grep -q '^  told:' "$log"; then
            echo "  a letter loses its mark though a size that fits keeps it" >>"$log"
            passed=no
        fi
        if [ "$passed" = yes ]; then
            echo "ok    $fonts $dpi dpi $size $language"
        else
            echo "FAULT $fonts $dpi dpi $size $language"
            sed 's/^/      /' "$log"
            touch "$scratch/failed"
        fi
    done
done <<ROWS
$rows
ROWS
[ ! -e "$scratch/failed" ] || { rm -f "$scratch/failed"; exit 1; }
