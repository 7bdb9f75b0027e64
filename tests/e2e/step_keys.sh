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

# Nothing waits a fixed time: what a key or a choice must do is polled for
# (poll, changed_from).
picture() { picture_of "$main"; }
focused() { xdotool getwindowfocus; }
# Another program: its window, mapped and focused, in $started (its process:
# $started_pid, what it prints: $started_out).
start_other() {
    local out=$scratch/other.$RANDOM
    started_out=$out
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
# The keys the other program was given so far, by name; and whether it was
# given more than $2 of them.
given() { cat "$scratch"/other.* | grep -c "^key $1\$"; }
given_more() { [ "$(given "$1")" -gt "$2" ]; }
# The context menu's window: the program's visible window that no window manager frames.
menu_window() {
    local w
    for w in $(xdotool search --onlyvisible --class '^korvanth-mapping-tutorial$' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$w"; return 0; }
    done
    return 1
}
menu_closed() { ! menu_window >/dev/null; }
# The context menu's window, opened by a right click beside the controls. A
# click that opened nothing in 5 s is made again: on a loaded machine a click
# can be lost, and a slow menu that opens after all is taken as it is.
open_menu() {
    local n
    for n in 1 2 3 4; do
        xdotool mousemove --window "$main" 400 420 click --delay 0 3
        poll_tries=100 poll menu_window && return 0
        echo "note: right click $n opened no context menu in 5 s" >&2
    done
    return 1
}
# Item `$1` (1 or 2) of the main window's context menu, opened by a right click
# beside the controls and chosen by the keyboard. Each Down moves the menu's
# highlight; one that the menu had not yet taken the keyboard for reaches the
# other program instead and is pressed again.
choose_item() {
    local menu shown downs n
    menu=$(open_menu) || fail "the context menu did not open"
    shown=$(changed_from "$menu" "") || fail "the context menu did not settle"
    for n in $(seq "$1"); do
        downs=$(given Down)
        xdotool key Down
        for _ in $(seq 400); do
            given_more Down "$downs" && { downs=$(given Down); xdotool key Down; }
            [ "$(picture_of "$menu")" != "$shown" ] && break
            sleep 0.05
        done
        shown=$(changed_from "$menu" "$shown") || fail "Down number $n did not move the context menu's highlight"
    done
    xdotool key Return
    poll menu_closed || fail "the context menu did not close with Return"
}
# A step key pressed while the other program has the focus.
press() {
    xdotool windowfocus --sync "$other"
    xdotool key "$1"
}
# The focus stays with the other program.
kept_focus() { [ "$(focused)" = "$((other))" ] || fail "$1 took the focus from the other program (now $(focused))"; }
# A step key that must step: the new picture in $shown. A key pressed before
# the program's grab was in place reaches the other program and is pressed
# again, but only where the grab has just been asked for (`--first`).
step_key() {
    local first="" was pressed
    [ "$1" = --first ] && { first=1; shift; }
    was=$(picture)
    pressed=$(given "${1##*+}")
    press "$1"
    if [ -n "$first" ]; then
        for _ in $(seq 400); do
            [ "$(picture)" != "$was" ] && break
            given_more "${1##*+}" "$pressed" && { pressed=$(given "${1##*+}"); press "$1"; }
            sleep 0.05
        done
    fi
    shown=$(changed_from "$main" "$was") || shown=$was
    kept_focus "$1"
}
# A step key that must do nothing. Once the other program is given it, no grab
# took it, and the tutorial cannot step from it any more; the caller's check of
# the picture is then sound at once. Where a grab took it, the wait runs out and
# that check tells whether it stepped.
idle_key() {
    local pressed
    pressed=$(given "${1##*+}")
    press "$1"
    poll given_more "${1##*+}" "$pressed" || echo "note: $1 did not reach the other program" >&2
    kept_focus "$1"
}
# The step keys are free (no program holds them): the grab's release is done.
# Where they stay held, the wait runs out and the next key tells what they do.
keys_free() { [ "$("$other_program" --probe)" = free ]; }

main=$(find_window "Korvanth  Mapping-Tutorial")
if [ -z "$main" ] && could_not_connect "$program_pid" "$scratch/program.log"; then
    relaunch_on_new_display "$scratch" launch || fail "Xvfb gave no usable display"
    main=$(find_window "Korvanth  Mapping-Tutorial")
fi
[ -n "$main" ] || fail "no main window; $(display_report); $(cat "$scratch/program.log")"
opened=$(changed_from "$main" "") || fail "the main window did not settle"
click "$main" 150 73          # Deutsch
click "$main" 200 273         # Einleitung überspringen
click "$main" 150 357         # Bodenkarten: the map-properties page
changed_from "$main" "$opened" >/dev/null || fail "language, skip and ground map changed nothing on screen"
start_other
other=$started
other_out=$started_out

# --- off: nothing steps -----------------------------------------------------
before=$(picture)
idle_key ctrl+alt+Next
[ "$(picture)" = "$before" ] || fail "Ctrl+Alt+Page Down stepped the tutorial while the step keys were off"

# --- on: five steps from the other program, one back --------------------------
choose_item 2
pictures=("$before")
for n in 1 2 3 4 5; do
    step_key $([ "$n" = 1 ] && echo --first) ctrl+alt+Next
    pictures+=("$shown")
    [ "${pictures[n]}" != "${pictures[n-1]}" ] || fail "Ctrl+Alt+Page Down number $n from the other program showed no new step"
    echo "walk: Ctrl+Alt+Page Down $n from \"Other program\": a new step, focus still on the other program"
done
press ctrl+alt+Prior
poll shows "$main" "${pictures[4]}" || fail "Ctrl+Alt+Page Up did not return to the step before"
kept_focus ctrl+alt+Prior
echo "walk: Ctrl+Alt+Page Up: back to step 4"
for lock in Num_Lock Caps_Lock; do
    xdotool key "$lock"
    was=$(picture)
    step_key ctrl+alt+Next
    [ "$shown" != "$was" ] || fail "Ctrl+Alt+Page Down did not step with $lock on"
done
xdotool key Num_Lock Caps_Lock
# A key held down steps once: one step back is where it started. The key
# repeats after 660 ms, about 25 times a second. Page Up comes after all the
# repeats, so once it has been answered with the picture from before, no repeat
# stepped; one more step would leave it a step short of that picture for good.
was=$(picture)
xdotool windowfocus --sync "$other"
xdotool keydown ctrl+alt+Next
sleep 1
xdotool keyup Next Alt_L Control_L
changed_from "$main" "$was" >/dev/null || fail "Ctrl+Alt+Page Down held down did not step"
press ctrl+alt+Prior
poll shows "$main" "$was" || fail "Ctrl+Alt+Page Down held down stepped more than once"
kept_focus ctrl+alt+Prior

# --- off again ---------------------------------------------------------------
choose_item 2
poll keys_free || echo "note: the step keys stayed held after they were turned off" >&2
was=$(picture)
idle_key ctrl+alt+Next
[ "$(picture)" = "$was" ] || fail "the step keys still stepped after they were turned off"

# --- taken by another program: said once, left off ----------------------------
start_other --grab
choose_item 2
box=$(find_window "Mapping-Tutorial") || fail "no message box said that the keys are taken"
[ "$(xdotool search --onlyvisible --name '^Mapping-Tutorial$' | wc -l)" -eq 1 ] || fail "more than one box for one choice"
xdotool windowfocus --sync "$box" key Return
box_closed() { ! xdotool search --onlyvisible --name '^Mapping-Tutorial$' >/dev/null 2>&1; }
poll box_closed || fail "the message box did not close with Return"
kill "$started_pid" 2>/dev/null
wait "$started_pid" 2>/dev/null
# Its key goes with its window, when the X server lets the program go.
one_other() { [ "$(xdotool search --name '^Other program$' 2>/dev/null | wc -l)" -eq 1 ]; }
poll one_other || fail "the grabbing program's window outlived it"
was=$(picture)
idle_key ctrl+alt+Next
[ "$(picture)" = "$was" ] || fail "the step keys were turned on though another program held them"

# --- always on top, under a window manager -------------------------------------
if command -v openbox >/dev/null 2>&1; then
    HOME="$scratch/home" openbox >"$scratch/openbox.log" 2>&1 &
    helpers+=($!)
    # The window manager has taken the window once it has given it a frame.
    framed() { xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
    poll framed || fail "openbox did not take the window: $(cat "$scratch/openbox.log")"
    on_top() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
    not_on_top() { ! on_top; }
    on_top && fail "the window was on top before it was asked"
    choose_item 1
    poll on_top || fail "always on top did not set _NET_WM_STATE_ABOVE: $(xprop -id "$main" _NET_WM_STATE)"
    choose_item 1
    poll not_on_top || fail "always on top stayed after it was turned off"
    echo "always on top: _NET_WM_STATE_ABOVE set and cleared under Openbox"
else
    echo "note: openbox is not installed; always on top is not tried under a window manager"
fi

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
echo "e2e: step keys from another program on and off, with Num Lock and Caps Lock, taken keys left off"
