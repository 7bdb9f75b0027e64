#!/usr/bin/env bash
# End-to-end test of the Windows release as a reader gets it, under Wine with a
# prefix of its own and a private Xvfb:
# - the program's resources: version block, manifest and icon; the handbook's
#   addresses, where the release carries it;
# - the installer, run silently for all users (/ALLUSERS): its files, Start-menu
#   shortcut and uninstall entry; the program started as the shortcut starts it
#   (target and working folder read from the .lnk file), with arguments it must
#   ignore, walked by mouse clicks through the X server, its message box's
#   caption, each step's picture pixel and text checked, closed by a close
#   request with exit code 0; the program wrote nothing; the uninstaller, run
#   silently, leaves no file, folder or registry key behind that it made, and
#   takes no key away that was there before;
# - a per-user installation (/CURRENTUSER) with the desktop shortcut, on a
#   German system, and its removal on an English one, with nothing left behind
#   either;
# - the portable zip, unpacked to a scratch folder and walked the same way.
# Usage: release_test.sh OUTPUT-DIR LINUX-BUILD-DIR
#   OUTPUT-DIR       what tools/build-windows.sh made (the zip and the installer)
#   LINUX-BUILD-DIR  a Linux build of this tree, for the helpers in tests/e2e
set -u

out=$1
linux_build=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
helpers=$linux_build/tests/e2e

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
for tool in Xvfb xdotool xprop unzip x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-windres; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/install-deps.sh --tests installs it)"
done
[ -x "$wine" ] || skip "wine64 is not installed"
for helper in e2e_close_window e2e_pixel e2e_read_shortcut e2e_expected_steps; do
    [ -x "$helpers/$helper" ] || fail "no $helpers/$helper: build the Linux tree first"
done

version=$(sed -n 's/^project(korvanth-mapping-tutorial VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
zip=$out/korvanth-mapping-tutorial-$version-win64.zip
setup=$out/korvanth-mapping-tutorial-$version-win64-setup.exe
[ -f "$zip" ] || fail "no $zip"
[ -f "$setup" ] || fail "no $setup"
exe_name=korvanth-mapping-tutorial.exe
caption="Korvanth  Mapping-Tutorial"
# The uninstall entry's name, as the Start menu's: one space.
display_name="Korvanth Mapping-Tutorial"
# The application's title, which captions every message box the program shows.
title="Mapping-Tutorial"
uninst_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\example.korvanth.MappingTutorial'

source "$source_dir/tests/support/private_display.sh"
scratch_and_stop windows
# Wine's server ends after the program, before the X server.
stop_others() { [ -n "${WINEPREFIX:-}" ] && "$wineserver" -k 2>/dev/null; }

# --- the program's resources ------------------------------------------------
unzip -q "$zip" -d "$scratch/unpacked" || fail "cannot unpack $zip"
exe=$scratch/unpacked/$exe_name
[ -f "$exe" ] || fail "the zip holds no $exe_name"
x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$scratch/resources.rc" 2>"$scratch/windres.log" ||
    fail "cannot read the program's resources: $(cat "$scratch/windres.log")"
dotted=$(echo "$version" | sed 's/\./, /g')
description=$(sed -n 's|.*<summary xml:lang="de">\(.*\)</summary>.*|\1|p' \
    "$source_dir/data/example.korvanth.MappingTutorial.metainfo.xml.in")
# windres writes characters outside ASCII as octal escapes.
description_rc=$(printf '%s' "$description" | iconv -f UTF-8 -t ISO-8859-1 |
    od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d' |
    while read -r b; do if [ "$b" -lt 128 ]; then printf "\\$(printf '%03o' "$b")"; else printf '\\%03o' "$b"; fi; done)
for want in " FILEVERSION $dotted" " PRODUCTVERSION $dotted" \
            "VALUE \"ProductName\", \"$caption\"" "VALUE \"CompanyName\", \"Jorin Halde\"" \
            "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
            "VALUE \"OriginalFilename\", \"$exe_name\"" "VALUE \"FileDescription\", L\"$description_rc\""; do
    grep -qF -- "$want" "$scratch/resources.rc" || fail "the version block lacks: $want"
done
# The manifest: the current common controls and the monitor's own DPI.
grep -q '^1 24 /\* RT_MANIFEST \*/' "$scratch/resources.rc" || fail "the program carries no manifest"
grep -q 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' "$scratch/resources.rc" ||
    fail "the manifest asks for no common controls 6"
grep -q 'PerMonitorV2' "$scratch/resources.rc" || fail "the manifest declares no per-monitor DPI awareness"
# The icon group with every picture of the icon file.
icons=$(od -An -tu2 -j4 -N2 "$source_dir/app/icons/korvanth-tutorial.ico" | tr -d ' ')
grep -q '^1 14 /\* RT_GROUP_ICON \*/' "$scratch/resources.rc" || fail "the program carries no icon group 1"
[ "$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$scratch/resources.rc")" -eq "$icons" ] ||
    fail "the program carries $(grep -c 'RT_ICON \*/' "$scratch/resources.rc") icon pictures, the icon file $icons"
echo "resources: version block $version, icon group of $icons pictures"

# The read-me texts name only what the zip holds: every file and folder they
# mention is in it.
for readme in LIESMICH.txt README.txt; do
    [ -f "$scratch/unpacked/$readme" ] || fail "the zip holds no $readme"
    grep -o -E '[A-Za-z0-9_.\\-]+\.(exe|txt|html)|[A-Za-z0-9_-]+\\' "$scratch/unpacked/$readme" | sort -u |
        while IFS= read -r name; do
            [ -e "$scratch/unpacked/$(printf '%s' "$name" | tr '\\' /)" ] ||
                fail "$readme names $name, which the zip does not hold"
        done || exit 1
done
echo "read-me texts: every file they name is in the zip"

# The handbook, where the release carries one: every address in its pages
# leads to a file of the release.
handbook=""
if [ -f "$scratch/unpacked/handbook/index.html" ]; then
    handbook=handbook/index.html
    for page in "$scratch/unpacked"/handbook/*.html; do
        grep -o -E '(src|href|data-index)="[^"]*"' "$page" | sed -E 's/^(src|href|data-index)="//; s/"$//; s/#.*//' |
            grep -v -E '^($|[a-z]+:)' | sort -u | while IFS= read -r address; do
            file=$(dirname "$page")/$(printf '%b' "$(printf '%s' "$address" | sed 's/%\([0-9A-Fa-f][0-9A-Fa-f]\)/\\x\1/g')")
            [ -f "$file" ] || fail "$(basename "$page") points to $address, which the release does not hold"
        done || exit 1
    done
    echo "handbook: every address in its pages leads to a file of the release"
fi

# --- a private X server and Wine prefix ---------------------------------------
start_private_display "$scratch" || fail "Xvfb gave no usable display"
mkdir -p "$scratch/home"
export HOME=$scratch/home WINEPREFIX=$scratch/prefix WINEDEBUG=-all LANG=C.UTF-8
# No menu files in the home folder, no runtime installers for .NET or HTML.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
"$wine" wineboot -i >"$scratch/wineboot.log" 2>&1 || fail "wineboot: $(cat "$scratch/wineboot.log")"
"$wineserver" -w
drive_c=$WINEPREFIX/drive_c
x86_64-w64-mingw32-gcc-posix -municode -O2 -s -o "$drive_c/list_windows.exe" "$source_dir/tests/windows/list_windows.c" ||
    fail "cannot build list_windows.exe"

win() { "$wine" "$@" 2>>"$scratch/wine.log"; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null; }

# Files outside the registry (and the device links Wine makes at every start),
# by path, size and time; folders by path and time, but for the prefix's own,
# in which Wine saves the registry.
listing() {
    find "$WINEPREFIX" "$@" \( -name '*.reg' -o -path "$WINEPREFIX/dosdevices" -o -path "$drive_c/list_windows.exe" \) \
        -prune -o \( -type d -printf '%p\td %T@\n' \) -o -printf '%p\t%y %s %T@\n' |
        sed "s|^$WINEPREFIX\td .*|$WINEPREFIX\td|" | sort
}
# Registry keys and values, without the time stamps Wine adds to keys and the
# display driver's date, which Wine sets to the time whenever a desktop starts.
registry() {
    cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" |
        sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' -e '/^"DriverDateData"=/d'
}

reg_value() {  # ROOT NAME: the value as `reg query` prints it
    win reg query "$1\\$uninst_key" /v "$2" | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# --- walking the tutorial -------------------------------------------------------
windows_of() {  # [TOP-LEVEL-CAPTION]: the main window's, unless told
    (cd "$drive_c" && "$wine" 'C:\list_windows.exe' "${1:-$caption}" 2>/dev/null | tr -d '\r')
}

click_caption() {  # WINDOW CAPTION [TOP-LEVEL-CAPTION]: a real click in the middle of the visible button with that caption
    local line x y w h
    line=$(windows_of "${3:-}" | want_caption=$2 awk -F'\t' '$1 == "Button" && $2 == 1 && $4 == ENVIRON["want_caption"] { print $3; exit }')
    [ -n "$line" ] || fail "no visible button \"$2\"; windows: $(windows_of "${3:-}")"
    IFS=, read -r x y w h <<<"$line"
    xdotool mousemove --window "$1" $((x + w / 2)) $((y + h / 2)) click 1
    sleep 0.5
}

# The installation hint, the message box the program shows of itself: it must
# come up captioned with the application's title, and go with its OK.
check_message_box() {  # WINDOW BUTTON-CAPTION
    local box=""
    click_caption "$1" "$2"
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "\"$2\" showed no message box captioned \"$title\"; top-level windows: $(
        xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do printf '"%s" ' "$(xdotool getwindowname "$w")"; done)"
    windows_of "$title" | awk -F'\t' '$1 == "Static" && index($4, "https://")' | grep -q . ||
        fail "the message box \"$title\" holds no installation hint: $(windows_of "$title")"
    click_caption "$box" OK "$title"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the message box did not close with its OK button"
}

check_step() {  # WINDOW FOLDER EXPECTED-PICTURE EXPECTED-TEXT WHAT
    local window=$1 folder=$2 picture=$3 text=$4 what=$5 listing_now box x y w h px py shown want
    listing_now=$(windows_of)
    # The map-properties page's picture box is the visible 265 x 569 window.
    box=$(awk -F'\t' '$2 == 1 && $3 ~ /,265,569$/ { print $3; exit }' <<<"$listing_now")
    [ -n "$box" ] || fail "$what: no visible 265 x 569 picture box; windows: $listing_now"
    IFS=, read -r x y w h <<<"$box"
    for point in "60 120" "200 300"; do
        read -r px py <<<"$point"
        shown=$("$helpers/e2e_pixel" window "$window" $((x + px)) $((y + py))) || fail "$what: cannot read the screen"
        want=$("$helpers/e2e_pixel" jpeg "$folder/${picture#./}" "$px" "$py") || fail "$what: cannot decode $picture"
        awk -v a="$shown" -v b="$want" 'BEGIN { split(a, s, " "); split(b, t, " ");
            for (i = 1; i <= 3; i++) { d = s[i] - t[i]; if (d > 8 || d < -8) exit 1 } }' ||
            fail "$what: the picture box shows $shown at $px,$py, $picture has $want there"
    done
    # From the environment: awk -v would turn the text's \n into line breaks.
    want_text=$text awk -F'\t' '$1 == "Edit" && $2 == 1 && index($4, ENVIRON["want_text"]) { found = 1 } END { exit !found }' <<<"$listing_now" ||
        fail "$what: no visible text box shows the step's text
expected: $text
windows:
$listing_now"
}

walk() {  # FOLDER LANGUAGE(de|en) PROGRAM ARGS...: start in FOLDER, walk, close
    local folder=$1 language=$2 main expected status
    shift 2
    (cd "$folder" && exec "$wine" "$@" >"$scratch/program.log" 2>&1) &
    program_pid=$!
    main=$(wait_for_window "$caption" "$program_pid")
    local state="still running"
    kill -0 "$program_pid" 2>/dev/null || state="ended"
    [ -n "$main" ] || fail "no window captioned \"$caption\" appeared (the program $state); $(cat "$scratch/program.log")"
    sleep 0.5
    mapfile -t expected < <("$helpers/e2e_expected_steps" "$language" ground 1 2)
    if [ "$language" = de ]; then
        click_caption "$main" "Deutsch"
        check_message_box "$main" "Die Installation"
        click_caption "$main" "Einleitung überspringen"
        click_caption "$main" "Bodenkarten (Mehrspieler)"
        next=Weiter
    else
        click_caption "$main" "English"
        check_message_box "$main" "The Installation"
        click_caption "$main" "Skip Introduction"
        click_caption "$main" "Groundmaps (Multiplayer)"
        next=Next
    fi
    for step in 0 1 2; do
        [ "$step" -gt 0 ] && click_caption "$main" "$next"
        check_step "$main" "$folder" "${expected[2 * step]#picture }" "${expected[2 * step + 1]#text }" \
            "$language, map properties step $step"
    done
    "$helpers/e2e_close_window" "$main" || fail "could not send the close request"
    status=""
    for _ in $(seq 100); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            status=$?
            break
        fi
        sleep 0.1
    done
    [ -n "$status" ] || fail "the program did not end when its main window was closed"
    program_pid=""
    [ "$status" -eq 0 ] || fail "exit code $status; $(cat "$scratch/program.log")"
    echo "walk ($language): language, message box \"$title\", skip, ground maps, two steps with picture and text, closed with exit code 0"
}

# The program wrote nothing: no file in the prefix or FOLDER changed, no key.
before_run() { "$wineserver" -w; listing "$@" >"$scratch/files.before"; registry >"$scratch/registry.before"; }
after_run() {
    "$wineserver" -w
    listing "$@" >"$scratch/files.after"
    diff -u "$scratch/files.before" "$scratch/files.after" >"$scratch/files.diff" ||
        fail "the program changed files: $(cat "$scratch/files.diff")"
    registry >"$scratch/registry.after"
    diff -u "$scratch/registry.before" "$scratch/registry.after" >"$scratch/registry.diff" ||
        fail "the program changed the registry: $(cat "$scratch/registry.diff")"
}

# Simulates a restart, which removes what the uninstaller's copy of itself
# left in the temporary folder for it.
restart() { "$wineserver" -w; win wineboot -r >/dev/null; "$wineserver" -w; }

check_installed_files() {  # INSTALL-FOLDER: exactly the zip's files and the uninstaller
    local dir=$1
    (cd "$scratch/unpacked" && find . -type f | sort) >"$scratch/want.files"
    echo ./uninstall.exe >>"$scratch/want.files"
    (cd "$dir" && find . -type f | sort) >"$scratch/have.files"
    diff -u <(sort "$scratch/want.files") "$scratch/have.files" || fail "the installed files differ from the zip's"
    while IFS= read -r f; do
        [ "$f" = ./uninstall.exe ] || cmp -s "$scratch/unpacked/$f" "$dir/$f" || fail "$f differs from the zip's"
    done <"$scratch/want.files"
}

check_entry() {  # ROOT INSTALL-FOLDER(Windows)
    local root=$1 dir=$2
    [ "$(reg_value "$root" DisplayName)" = "$display_name" ] || fail "uninstall entry: DisplayName \"$(reg_value "$root" DisplayName)\""
    [ "$(reg_value "$root" DisplayVersion)" = "$version" ] || fail "uninstall entry: DisplayVersion"
    [ "$(reg_value "$root" Publisher)" = "Jorin Halde" ] || fail "uninstall entry: Publisher"
    [ "$(reg_value "$root" DisplayIcon)" = "$dir\\$exe_name,0" ] || fail "uninstall entry: DisplayIcon \"$(reg_value "$root" DisplayIcon)\""
    [ "$(reg_value "$root" UninstallString)" = "\"$dir\\uninstall.exe\"" ] || fail "uninstall entry: UninstallString"
    [ "$(reg_value "$root" NoModify)" = 0x1 ] || fail "uninstall entry: NoModify"
    [ "$(reg_value "$root" NoRepair)" = 0x1 ] || fail "uninstall entry: NoRepair"
    local kb=$(( $(reg_value "$root" EstimatedSize) ))
    local real=$(( ($(find "$scratch/unpacked" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }') + 1023) / 1024 ))
    [ "$kb" -eq "$real" ] || fail "uninstall entry: EstimatedSize $kb KiB, the files $real KiB"
}

check_shortcut() {  # LNK-FILE INSTALL-FOLDER(Windows): prints the target's Unix path and folder
    local lnk=$1 dir=$2 fields target workdir
    [ -f "$lnk" ] || fail "no shortcut $lnk"
    fields=$("$helpers/e2e_read_shortcut" "$lnk") || fail "cannot read $lnk"
    target=$(sed -n 's/^target=//p' <<<"$fields")
    workdir=$(sed -n 's/^workdir=//p' <<<"$fields")
    [ "$target" = "$dir\\$exe_name" ] || fail "$lnk starts \"$target\""
    [ "$workdir" = "$dir" ] || fail "$lnk starts in \"$workdir\", not in the install folder"
    printf '%s\n%s\n' "$target" "$workdir"
}

# The registry's keys by name, each root's file apart, but for the network
# cards' key, which Wine writes again from the machine's adapters at each start.
registry_keys() {
    for hive in system user; do sed -n "s/^\(\[.*\]\) [0-9]*\$/$hive \1/p" "$WINEPREFIX/$hive.reg"; done |
        grep -v -F 'CurrentVersion\\NetworkCards' | sort
}
before_install() {
    "$wineserver" -w
    listing >"$scratch/prefix.before"
    registry_keys >"$scratch/prefix-keys.before"
}
check_nothing_left() {  # WHAT
    restart
    listing >"$scratch/prefix.after"
    # Folders count by name: Wine itself touches some at every start.
    diff -u <(sed 's/\td [0-9.]*$/\td/' "$scratch/prefix.before") <(sed 's/\td [0-9.]*$/\td/' "$scratch/prefix.after") \
        >"$scratch/left.diff" || fail "$1 left files behind: $(cat "$scratch/left.diff")"
    registry | grep -F -i 'korvanth' && fail "$1 left registry entries behind"
    # A key it had to make for its entry (a new user's Uninstall key) goes too.
    registry_keys >"$scratch/prefix-keys.after"
    comm -13 "$scratch/prefix-keys.before" "$scratch/prefix-keys.after" >"$scratch/keys-left"
    [ ! -s "$scratch/keys-left" ] || fail "$1 left registry keys behind: $(cat "$scratch/keys-left")"
    # One that was there before stays, even when empty, as the machine's
    # Uninstall key of a new Wine prefix is.
    comm -23 "$scratch/prefix-keys.before" "$scratch/prefix-keys.after" >"$scratch/keys-gone"
    [ ! -s "$scratch/keys-gone" ] || fail "$1 removed registry keys it did not make: $(cat "$scratch/keys-gone")"
    echo "$1: nothing left behind"
}

# --- the installer, for all users (Wine's user is an administrator) -------------
before_install
win "$setup" /S /ALLUSERS || fail "the silent installation for all users failed"
"$wineserver" -w
prog_dir_win='C:\Program Files\Korvanth Mapping-Tutorial'
prog_dir=$(unix_path "$prog_dir_win")
check_installed_files "$prog_dir"
check_entry HKLM "$prog_dir_win"
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
mapfile -t started < <(check_shortcut "$menu/Korvanth Mapping-Tutorial.lnk" "$prog_dir_win")
[ "${#started[@]}" -eq 2 ] || exit 1
[ ! -e "$drive_c/users/Public/Desktop/Korvanth Mapping-Tutorial.lnk" ] || fail "a desktop shortcut nobody chose"
if [ -n "$handbook" ]; then
    # Named in the installer's language: English here.
    fields=$("$helpers/e2e_read_shortcut" "$menu/Korvanth Mapping-Tutorial Handbook.lnk") ||
        fail "no Start-menu shortcut to the handbook"
    [ "$(sed -n 's/^target=//p' <<<"$fields")" = "$prog_dir_win\handbook\index.html" ] ||
        fail "the handbook's shortcut starts $(sed -n 's/^target=//p' <<<"$fields")"
fi
echo "installed for all users: files, Start-menu shortcut, uninstall entry"

workdir=$(unix_path "${started[1]}")
before_run
walk "$workdir" de "${started[0]}" -name ignored /S --lang=en
after_run
echo "the installed program wrote nothing"

win "$prog_dir_win\\uninstall.exe" /S || fail "the silent uninstallation failed"
check_nothing_left "the uninstaller (all users)"

# --- the installer, for the current user, with the desktop shortcut -------------
# Installed on a German system and removed on an English one: the uninstaller
# finds the handbook's shortcut by the name the installer gave it.
before_install
# Wine takes the system's language from the session's first process.
"$wineserver" -k
env LC_ALL=de_DE.UTF-8 "$wine" "$setup" /S /CURRENTUSER /DESKTOP 2>>"$scratch/wine.log" || fail "the silent installation for the current user failed"
"$wineserver" -k
user_dir_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\Korvanth Mapping-Tutorial'
check_installed_files "$(unix_path "$user_dir_win")"
check_entry HKCU "$user_dir_win"
user_menu=$(unix_path 'C:\users\'"$(id -un)"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs')
check_shortcut "$user_menu/Korvanth Mapping-Tutorial.lnk" "$user_dir_win" >/dev/null
check_shortcut "$(unix_path 'C:\users\'"$(id -un)"'\Desktop')/Korvanth Mapping-Tutorial.lnk" "$user_dir_win" >/dev/null
if [ -n "$handbook" ]; then
    [ -f "$user_menu/Korvanth Mapping-Tutorial Handbuch.lnk" ] || fail "no Start-menu shortcut \"Korvanth Mapping-Tutorial Handbuch\": $(ls "$user_menu")"
fi
reg_value HKLM DisplayName | grep -q . && fail "a current-user installation wrote the machine's uninstall entry"
[ ! -e "$prog_dir" ] || fail "a current-user installation wrote into Program Files"
echo "installed for the current user in German: files, Start-menu and desktop shortcuts, uninstall entry"
win "$user_dir_win\\uninstall.exe" /S || fail "the silent uninstallation for the current user failed"
check_nothing_left "the uninstaller (current user)"

# --- the portable zip -------------------------------------------------------------
portable="$scratch/portable folder"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
before_run "$portable"
walk "$portable" en "./$exe_name" --help -reverse
after_run "$portable"
echo "the unpacked zip ran in its folder and wrote nothing"
echo "PASSED"
