#!/bin/sh
# Packs the Windows program into the portable zip and the installer.
#   package.sh PROGRAM.exe WORK-DIR OUTPUT-DIR [HANDBOOK-DIR]
# HANDBOOK-DIR is the handbook as tools/make-handbook writes it; its pages go in.
# Both come out byte for byte the same for the same commit: every time stamp is
# SOURCE_DATE_EPOCH (the commit's time unless set), files go in in one sorted
# order, and nothing records the folders they were built in.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$1
work=$2
out=$3
handbook_src=${4:-}

version=$(sed -n 's/^project(korvanth-mapping-tutorial VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
# zip stores local time, and sort's order depends on the locale.
export TZ=UTC LC_ALL=C
umask 022

zip_name=korvanth-mapping-tutorial-$version-win64.zip
setup_name=korvanth-mapping-tutorial-$version-win64-setup.exe
mkdir -p "$work" "$out"
work=$(cd "$work" && pwd)
out=$(cd "$out" && pwd)
stage=$work/stage
rm -rf "$stage"
mkdir -p "$stage/pictures"

# Text files as Windows editors expect them: UTF-8 with a byte-order mark, CRLF.
windows_text() {
    printf '\357\273\277' >"$2"
    sed 's/\r$//; s/$/\r/' "$1" >>"$2"
}

cp "$exe" "$stage/korvanth-mapping-tutorial.exe"
find "$root/pictures" -maxdepth 1 -type f -name '*.jpg' -exec cp {} "$stage/pictures/" \;
windows_text "$root/installer/LIESMICH.txt" "$stage/LIESMICH.txt"
windows_text "$root/installer/README.txt" "$stage/README.txt"
# The program's licence and that of its texts and pictures; the installer's
# licence page shows both.
licence_page=$work/licence-page.txt
for licence in LICENSE LICENSE-content; do
    [ -f "$root/$licence" ] || { echo "package.sh: $root/$licence is missing" >&2; exit 1; }
    windows_text "$root/$licence" "$stage/$licence.txt"
done
{ cat "$root/LICENSE"; printf '\n\n'; cat "$root/LICENSE-content"; } >"$work/licences"
windows_text "$work/licences" "$licence_page"
handbook=""
if [ -n "$handbook_src" ]; then
    # The pages, their style sheet, script and search indexes, showing the pictures from the program's
    # own folder; the printable PDFs, which would more than double the
    # download, stay out, and so do the index's links to them.
    mkdir -p "$stage/handbook"
    for page in "$handbook_src"/*.html; do
        sed -e 's|src="pictures/|src="../pictures/|g' -e 's|href="pictures/|href="../pictures/|g' \
            -e 's#[[:space:]]*[|(]\{0,1\}[[:space:]]*<a href="[^"]*\.pdf">[^<]*</a>)\{0,1\}##g' \
            "$page" >"$stage/handbook/$(basename "$page")"
    done
    cp "$handbook_src/style.css" "$handbook_src/handbook.js" "$handbook_src"/search-*.js "$stage/handbook/"
    handbook='handbook\index.html'
fi

find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage/korvanth-mapping-tutorial.exe"

# The zip: no folder entries, no Unix owner fields, the sorted file list.
rm -f "$out/$zip_name"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort | zip -q -X -D -9 "$out/$zip_name" -@)

# The installer's File and Delete lines, in the same order; folders are
# removed deepest first and only when empty.
nsis_path() { printf '%s' "$1" | sed 's|/|\\|g; s|\$|$$|g'; }
files=$work/files.nsh
unfiles=$work/unfiles.nsh
: >"$files"
: >"$unfiles"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) | while IFS= read -r f; do
    dir=$(dirname "$f")
    if [ "$dir" = . ]; then target='$INSTDIR'; else target="\$INSTDIR\\$(nsis_path "$dir")"; fi
    printf 'SetOutPath "%s"\nFile "%s"\n' "$target" "$(nsis_path "$stage/$f")" >>"$files"
    printf 'Delete "$INSTDIR\\%s"\n' "$(nsis_path "$f")" >>"$unfiles"
done
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while IFS= read -r d; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(nsis_path "$d")" >>"$unfiles"
done
size_kb=$(( ($(find "$stage" -type f -exec cat {} + | wc -c) + 1023) / 1024 ))

set -- -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DUNFILES="$unfiles" \
    -DSIZE_KB="$size_kb" -DICON="$root/app/icons/korvanth-tutorial.ico" -DLICENCE_PAGE="$licence_page" \
    -DOUTFILE="$out/$setup_name"
[ -n "$handbook" ] && set -- "$@" -DHANDBOOK="$handbook"
makensis "$@" "$root/installer/korvanth.nsi" >"$work/makensis.log" ||
    { cat "$work/makensis.log" >&2; exit 1; }
touch -d "@$SOURCE_DATE_EPOCH" "$out/$zip_name" "$out/$setup_name"
echo "$out/$zip_name"
echo "$out/$setup_name"
