#!/usr/bin/env bash
# End-to-end test of the real program as a user gets it: installed with
# `cmake --install` into a scratch prefix, started from its desktop entry's Exec
# and Path under a private Xvfb, clicked through with xdotool, closed as a window
# manager closes it. Checks what the window system sees (captions, icon, the
# caption of the program's message box), that clicks and keys step the
# tutorial, that closing ends it with exit code 0, and that the run wrote no file.
# Usage: installed_program.sh SOURCE-DIR BUILD-DIR CLOSE-WINDOW-HELPER CMAKE
set -u

source_dir=$1
build=$2
close_window=$3
cmake=${4:-cmake}

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

for tool in Xvfb xdotool xprop xwd; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/install-deps.sh --tests installs it)"
done
[ -n "$close_window" ] && [ -x "$close_window" ] || skip "the X11 headers were missing at configure time"

source "$source_dir/tests/support/private_display.sh"
scratch_and_stop e2e

# --- install and read the desktop entry -----------------------------------
prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install"; }
entry=$prefix/share/applications/example.korvanth.MappingTutorial.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
# The main group's keys; the desktop actions' groups follow it.
exec_line=$(sed -n '1,/^\[Desktop Action/ s/^Exec=//p' "$entry")
exec_path=${exec_line#\"}
exec_path=${exec_path%\"}
work_dir=$(sed -n 's/^Path=//p' "$entry")
[ -x "$exec_path" ] || fail "Exec does not name the installed program: $exec_line"
pictures=$(find "$work_dir/pictures" -maxdepth 1 -name '*.jpg' 2>/dev/null | wc -l)
expected=$(find "$source_dir/pictures" -maxdepth 1 -name '*.jpg' | wc -l)
[ "$pictures" -gt 0 ] && [ "$pictures" -eq "$expected" ] ||
    fail "Path ($work_dir) holds $pictures pictures in pictures/, the repository $expected"
for size in 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/example.korvanth.MappingTutorial.png" ] ||
        fail "no ${size}px icon in the hicolor theme"
done
[ -f "$prefix/share/metainfo/example.korvanth.MappingTutorial.metainfo.xml" ] || fail "no metainfo installed"
# The handbook action opens the installed index page.
handbook=$(sed -n '/^\[Desktop Action handbook\]/,$ s/^Exec=xdg-open //p' "$entry")
handbook=${handbook#\"}
handbook=${handbook%\"}
[ "$handbook" = "$prefix/share/doc/korvanth-mapping-tutorial/handbook/index.html" ] && [ -f "$handbook" ] ||
    fail "the handbook action does not open the installed index page: $handbook"
echo "installed: Exec=$exec_path Path=$work_dir ($pictures pictures)"

# --- a private X server ---------------------------------------------------
start_private_display "$scratch" || fail "Xvfb gave no usable display"

# A clean home and runtime folder: whatever appears in them was written by the run.
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
listing() { find "$work_dir" "$scratch/home" "$scratch/runtime" -printf '%p %s %T@\n' | sort; }
listing >"$scratch/before"

tracer=()
if command -v strace >/dev/null 2>&1; then
    tracer=(strace -f -qq -o "$scratch/trace" -e trace=openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate)
else
    echo "note: strace is not installed; checking only the folders the program can see"
fi


# Started as a desktop starts it: Exec in the folder that Path names. The program
# ignores its arguments, also those Qt would take as its own options (-name would
# rename the window class that is checked below).
launch() {
    (cd "$work_dir" && exec env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" \
        QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ASAN_OPTIONS="$xcb_asan_options" \
        "${tracer[@]}" "$exec_path" -name ignored -reverse >"$scratch/program.log" 2>&1) &
    program_pid=$!
}
launch

# --- helpers --------------------------------------------------------------
# Nothing waits a fixed time: what a click or a key must do is polled for.
title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# --- the main window ------------------------------------------------------
main=$(find_window "Korvanth  Mapping-Tutorial")
if [ -z "$main" ] && could_not_connect "$program_pid" "$scratch/program.log"; then
    relaunch_on_new_display "$scratch" launch || fail "Xvfb gave no usable display"
    main=$(find_window "Korvanth  Mapping-Tutorial")
fi
[ -n "$main" ] || fail "no main window captioned \"Korvanth  Mapping-Tutorial\"; $(display_report); $(cat "$scratch/program.log")"
[ "$(title_of "$main")" = "Korvanth  Mapping-Tutorial" ] || fail "main window caption is \"$(title_of "$main")\""
xprop -id "$main" WM_CLASS | grep -q '"korvanth-mapping-tutorial"' || fail "window class: $(xprop -id "$main" WM_CLASS)"
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the main window has no 32 px icon"

start=$(changed_from "$main" "") || fail "the main window did not settle"
click "$main" 150 73          # Deutsch

# --- the program's own message box: the installation hint, captioned with the
# application's title ---------------------------------------------------------
click "$main" 80 260          # Die Installation
box=$(find_window "Mapping-Tutorial") || fail "\"Die Installation\" showed no message box captioned \"Mapping-Tutorial\""
[ "$(title_of "$box")" = "Mapping-Tutorial" ] || fail "message box caption is \"$(title_of "$box")\""
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return            # its OK
box_closed() { ! xdotool search --onlyvisible --name '^Mapping-Tutorial$' >/dev/null 2>&1; }
poll box_closed || fail "the message box did not close with Return"
# The language page in German, as the box left it.
german=$(changed_from "$main" "$start") || fail "Deutsch changed nothing on screen"
click "$main" 200 273         # Einleitung überspringen
click "$main" 150 357         # Bodenkarten: hands over to the map-properties page
page1=$(changed_from "$main" "$german") || fail "language, skip and ground map changed nothing on screen"
click "$main" 452 269         # Weiter on the map-properties page
step1=$(changed_from "$main" "$page1") || fail "Next on the map-properties page showed no new step"
xdotool key alt+Right
step2=$(changed_from "$main" "$step1") || fail "Alt+Right showed no new step"
xdotool key Prior             # Page Up: back to the step before
poll shows "$main" "$step1" || fail "Page Up did not return to the previous step"

# --- a secondary tutorial -------------------------------------------------
click "$main" 35 12           # the introduction's tab
click "$main" 150 413         # Galaktische Eroberungskarten
second=$(find_window "Galaktische Eroberungskarten") || fail "the secondary window did not open with its caption"
[ "$(title_of "$second")" = "Galaktische Eroberungskarten" ] || fail "secondary caption is \"$(title_of "$second")\""

# --- close the main window as a window manager does -----------------------
"$close_window" "$main" || fail "could not send the close request"
status=""
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        status=$?
        break
    fi
    sleep 0.1
done
program_pid_done=$program_pid
program_pid=""
[ -n "$status" ] || { kill "$program_pid_done" 2>/dev/null; fail "the program did not end when its main window closed"; }
[ "$status" -eq 0 ] || fail "exit code $status; $(cat "$scratch/program.log")"

# --- it wrote nothing ------------------------------------------------------
listing >"$scratch/after"
diff -u "$scratch/before" "$scratch/after" || fail "the run changed files in its folders"
if [ -f "$scratch/trace" ]; then
    # Successful calls that create, change or remove files, outside /dev and /proc.
    writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|mkdir|rename|unlink|truncate' "$scratch/trace" |
        grep -v ' = -1 ' | grep -vE '"/(dev|proc)/')
    [ -z "$writes" ] || fail "the program wrote to the file system:
$writes"
fi

echo "e2e: captions, icon, message box, clicks, step keys, secondary window, exit code 0, nothing written"
