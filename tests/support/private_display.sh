# Sourced by the end-to-end scripts: a scratch folder, a private Xvfb on a free
# display, and the X clients' helpers they share.
#
# scratch_and_stop NAME: a scratch folder of the test's own in $scratch, removed
# at exit. `stop` ends the program under test ($program_pid), then what the
# test's own `stop_others` ends, where it defines one, then the X server
# ($xvfb_pid); it runs at exit too.
scratch_and_stop() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvanth-$1.XXXXXX") || exit 1
    xvfb_pid=""
    program_pid=""
    trap 'stop; rm -rf "$scratch"' EXIT
}

stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    if declare -F stop_others >/dev/null; then stop_others; fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    program_pid="" xvfb_pid=""
}

# start_private_display SCRATCH-DIR [WIDTHxHEIGHT] sets DISPLAY and xvfb_pid
# (a screen of 1400x1000 unless told). It returns only
# once a client has connected, and starts a new server (up to three) when one
# dies or never takes a client, so that a busy machine does not fail the test
# before the program under test has even started.
#
# A sanitizer build keeps its memory checks on this display, but not two that
# the X11 libraries trip over (a keymap string read with strndup, allocations
# kept until exit); a program started here takes these ASAN_OPTIONS.
xcb_asan_options="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}strict_string_checks=0:detect_leaks=0"

start_private_display() {
    local scratch=$1 size=${2:-1400x1000} attempt number
    for attempt in 1 2 3; do
        : >"$scratch/display"
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 200); do
            [ -s "$scratch/display" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        number=$(head -n 1 "$scratch/display")
        if [ -n "$number" ]; then
            for _ in $(seq 200); do
                if xprop -display ":$number" -root >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
                    export DISPLAY=":$number"
                    return 0
                fi
                kill -0 "$xvfb_pid" 2>/dev/null || break
                sleep 0.05
            done
        fi
        echo "note: X server attempt $attempt gave no usable display (:${number:-?}): $(cat "$scratch/xvfb.log")" >&2
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    return 1
}

# could_not_connect PID LOG: the program of PID has ended because it could not
# reach the X server, which says nothing about the program: a test starts it
# once more on a new server.
could_not_connect() {
    ! kill -0 "$1" 2>/dev/null && grep -q 'could not connect to display' "$2"
}

# relaunch_on_new_display SCRATCH-DIR LAUNCH: after the program of $program_pid
# could not reach its server, a new server, and LAUNCH (a function that starts
# the program and sets program_pid) once more.
relaunch_on_new_display() {
    echo "note: the program could not reach $DISPLAY ($(display_report)); starting it once more on a new X server" >&2
    wait "$program_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    start_private_display "$1" || return 1
    "$2"
}

# display_report: what the X server's side looked like, for a failure message.
display_report() {
    local alive=no
    [ -n "${xvfb_pid:-}" ] && kill -0 "$xvfb_pid" 2>/dev/null && alive=yes
    echo "X server on $DISPLAY running: $alive; its log: $(cat "$scratch/xvfb.log" 2>/dev/null)"
}

# find_window CAPTION: the id of a visible window with exactly that caption,
# once one shows (it tries for 10 s at least).
find_window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# wait_for_window CAPTION PID: the id of a visible window with exactly that
# caption, once one shows. It waits a minute at most: a sanitizer build, or the
# first window after Wine's desktop process has gone, can take its time on a
# busy machine; a program that has ended (process PID) shows none.
wait_for_window() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# click WINDOW X Y: a left click there. The program takes clicks and keys in
# the order they come, each on what the ones before it left; a test waits only
# for what it checks, so xdotool's own pause after a click (100 ms) is left out.
click() { xdotool mousemove --window "$1" "$2" "$3" click --delay 0 1; }

# poll COMMAND...: true once COMMAND is, tried for 20 s at most (a sanitizer
# build on a loaded machine is slow, not stuck); poll_tries=N sets another
# number of tries, a twentieth of a second apart.
poll() {
    for _ in $(seq "${poll_tries:-400}"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# picture_of WINDOW: a hash of the window's pixels; shows WINDOW PICTURE.
picture_of() { xwd -silent -id "$1" | md5sum | cut -d' ' -f1; }
shows() { [ "$(picture_of "$1")" = "$2" ]; }

# changed_from WINDOW WAS: the window's picture once it is not WAS and has held
# still over three readings (a tenth of a second), for 20 s at most.
changed_from() {
    local window=$1 was=$2 now last="" still=0
    for _ in $(seq 400); do
        now=$(picture_of "$window")
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
        [ "$now" != "$was" ] && [ "$still" -ge 2 ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.05
    done
    return 1
}
