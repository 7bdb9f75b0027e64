#!/usr/bin/env bash
# The step keys of every program and "always on top", on a real X server: with
# another program's window holding the focus, Ctrl+Alt+Page Down and Page Up
# step the tutorial while they are on (with and without Num Lock and Caps Lock)
# and the focus stays where it was; while they are off, or when another program
# holds the keys, nothing steps. Under a window manager, "always on top" sets
# the window's _NET_WM_STATE_ABOVE. Both are turned on from the window's context menu.
# Usage: step_keys.sh PROGRAM SOURCE-DIR OTHER-PROGRAM-HELPER
set -u

program=$1
source_dir=$2
other_program=$3

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

for tool in Xvfb xdotool xprop xwd; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/install-deps.sh installs it)"
done
[ -n "$other_program" ] && [ -x "$other_program" ] || skip "the X11 headers were missing at configure time"

source "$source_dir/tests/support/private_display.sh"
scratch_and_stop step-keys
helpers=()
stop_others() { for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null; done; }
start_private_display "$scratch" || fail "Xvfb gave no usable display"
mkdir -p "$scratch/home"

# The keys of every program cannot be had on a Wayland session: this one is X11 alone.
launch() {
    (cd "$source_dir" && exec env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE HOME="$scratch/home" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ASAN_OPTIONS="$xcb_asan_options" \
        "$program" >"$scratch/program.log" 2>&1) &
    program_pid=$!
}
launch

picture_of() { xwd -silent -id "$main" | md5sum | cut -d' ' -f1; }
focused() { xdotool getwindowfocus; }
# Another program: its window, mapped and focused, in $started (its process: $started_pid).
start_other() {
    local out=$scratch/other.$RANDOM
    "$other_program" "$@" >"$out" 2>&1 &
    started_pid=$!
    helpers+=("$started_pid")
    for _ in $(seq 100); do
        if grep -q '^ready' "$out"; then
            started=$(sed -n 's/^ready //p' "$out")
            return 0
        fi
        kill -0 "$started_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "the other program did not start: $(cat "$out")"
}
# Item `$1` (1 or 2) of the main window's context menu, opened by a right click
# beside the controls and chosen by the keyboard.
choose_item() {
    xdotool mousemove --window "$main" 400 420 click 3
    sleep 0.5
    local downs=()
    for _ in $(seq "$1"); do downs+=(Down); done
    xdotool key "${downs[@]}" Return
    sleep 0.5
}
# A step key pressed while the other program has the focus; the focus stays there.
step_key() {
    xdotool windowfocus --sync "$other"
    xdotool key "$1"
    sleep 0.5
    [ "$(focused)" = "$((other))" ] || fail "$1 took the focus from the other program (now $(focused))"
}

main=$(find_window "Korvanth  Mapping-Tutorial")
if [ -z "$main" ] && could_not_connect "$program_pid" "$scratch/program.log"; then
    relaunch_on_new_display "$scratch" launch || fail "Xvfb gave no usable display"
    main=$(find_window "Korvanth  Mapping-Tutorial")
fi
[ -n "$main" ] || fail "no main window; $(display_report); $(cat "$scratch/program.log")"
click "$main" 150 73          # Deutsch
click "$main" 200 273         # Einleitung überspringen
click "$main" 150 357         # Bodenkarten: the map-properties page
start_other
other=$started

# --- off: nothing steps -----------------------------------------------------
before=$(picture_of)
step_key ctrl+alt+Next
[ "$(picture_of)" = "$before" ] || fail "Ctrl+Alt+Page Down stepped the tutorial while the step keys were off"

# --- on: five steps from the other program, one back --------------------------
choose_item 2
pictures=("$before")
for n in 1 2 3 4 5; do
    step_key ctrl+alt+Next
    pictures+=("$(picture_of)")
    [ "${pictures[n]}" != "${pictures[n-1]}" ] || fail "Ctrl+Alt+Page Down number $n from the other program showed no new step"
    echo "walk: Ctrl+Alt+Page Down $n from \"Other program\": a new step, focus still on the other program"
done
step_key ctrl+alt+Prior
[ "$(picture_of)" = "${pictures[4]}" ] || fail "Ctrl+Alt+Page Up did not return to the step before"
echo "walk: Ctrl+Alt+Page Up: back to step 4"
for lock in Num_Lock Caps_Lock; do
    xdotool key "$lock"
    was=$(picture_of)
    step_key ctrl+alt+Next
    [ "$(picture_of)" != "$was" ] || fail "Ctrl+Alt+Page Down did not step with $lock on"
done
xdotool key Num_Lock Caps_Lock
# A key held down steps once: one step back is where it started.
was=$(picture_of)
xdotool windowfocus --sync "$other"
xdotool keydown ctrl+alt+Next
sleep 1.5
xdotool keyup Next Alt_L Control_L
sleep 0.5
[ "$(picture_of)" != "$was" ] || fail "Ctrl+Alt+Page Down held down did not step"
step_key ctrl+alt+Prior
[ "$(picture_of)" = "$was" ] || fail "Ctrl+Alt+Page Down held down stepped more than once"

# --- off again ---------------------------------------------------------------
choose_item 2
was=$(picture_of)
step_key ctrl+alt+Next
[ "$(picture_of)" = "$was" ] || fail "the step keys still stepped after they were turned off"

# --- taken by another program: said once, left off ----------------------------
start_other --grab
choose_item 2
box=$(find_window "Mapping-Tutorial") || fail "no message box said that the keys are taken"
[ "$(xdotool search --onlyvisible --name '^Mapping-Tutorial$' | wc -l)" -eq 1 ] || fail "more than one box for one choice"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
kill "$started_pid" 2>/dev/null
sleep 0.3
was=$(picture_of)
step_key ctrl+alt+Next
[ "$(picture_of)" = "$was" ] || fail "the step keys were turned on though another program held them"

# --- always on top, under a window manager -------------------------------------
if command -v openbox >/dev/null 2>&1; then
    HOME="$scratch/home" openbox >"$scratch/openbox.log" 2>&1 &
    helpers+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    sleep 0.5
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "the window was on top before it was asked"
    choose_item 1
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "always on top did not set _NET_WM_STATE_ABOVE: $(xprop -id "$main" _NET_WM_STATE)"
    choose_item 1
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "always on top stayed after it was turned off"
    echo "always on top: _NET_WM_STATE_ABOVE set and cleared under Openbox"
else
    echo "note: openbox is not installed; always on top is not tried under a window manager"
fi

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
echo "e2e: step keys from another program on and off, with Num Lock and Caps Lock, taken keys left off"
