#!/usr/bin/env bash
# The main window at a scale factor and on a screen of each row of the table:
# it lies on the screen, at the scale asked for where it fits there, else at the
# largest that leaves room for a window manager's frame.
# Usage: screen_fit.sh SOURCE-DIR PROGRAM
set -u

source_dir=$1
program=$2

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/install-deps.sh installs it)"
done

source "$source_dir/tests/support/private_display.sh"
scratch_and_stop screen-fit

# The frame the program leaves room for, in device pixels.
frame=48
faults=0
# scale  screen     the window's height
rows='
1      1366x768   608
1.5    1920x1080  912
2      1920x1080  fitted
2      1366x768   fitted
1.25   1024x768   fitted
'
cd "$source_dir"  # the program reads ./pictures
while read -r scale size expected; do
    [ -n "$scale" ] || continue
    width=${size%x*} height=${size#*x}
    id=""
    for attempt in 1 2; do
        start_private_display "$scratch" "$size" || fail "Xvfb gave no usable display"
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ASAN_OPTIONS="$xcb_asan_options" \
            "$program" >"$scratch/program.log" 2>&1 &
        program_pid=$!
        id=$(wait_for_window "Korvanth  Mapping-Tutorial" "$program_pid") && break
        could_not_connect "$program_pid" "$scratch/program.log" || break
        echo "note: the program could not reach $DISPLAY ($(display_report)); starting it once more on a new X server" >&2
        stop
    done
    [ -n "$id" ] || { cat "$scratch/program.log" >&2; fail "no window at scale $scale on $size; $(display_report)"; }
    eval "$(xdotool getwindowgeometry --shell "$id")"
    shown="window ($X, $Y) ${WIDTH}x$HEIGHT at scale $scale on $size"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$width" ] || [ $((Y + HEIGHT + frame)) -gt "$height" ]; then
        echo "FAULT $shown: it leaves the screen"
        faults=$((faults + 1))
    elif [ "$expected" = fitted ] && [ "$HEIGHT" -lt $((height - frame - 4)) ]; then
        echo "FAULT $shown: smaller than the screen has room for"
        faults=$((faults + 1))
    elif [ "$expected" != fitted ] && [ "$HEIGHT" -ne "$expected" ]; then
        echo "FAULT $shown: not $expected pixels high though that fits"
        faults=$((faults + 1))
    else
        echo "ok    $shown"
    fi
    stop
done <<ROWS
$rows
ROWS
[ "$faults" -eq 0 ]
