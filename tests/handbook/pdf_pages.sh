#!/bin/sh
# Every printable copy of the handbook is A4, numbers each page at its foot, and
# starts each chapter that its contents list on the page the contents name.
# Usage: pdf_pages.sh PDFINFO PDFTOTEXT HANDBOOK-DIR
set -u
pdfinfo=$1
pdftotext=$2
dir=$3
fail() { echo "FAILED: $*" >&2; exit 1; }
contents=$(mktemp)
trap 'rm -f "$contents"' EXIT
# The text of one page, its lines trimmed, empty ones dropped.
text() { "$pdftotext" -f "$2" -l "$2" -layout "$1" - | tr -d '\f' | sed 's/^ *//; s/ *$//' | grep -v '^$'; }
found=0
for pdf in "$dir"/*.pdf; do
    [ -f "$pdf" ] || continue
    found=$((found + 1))
    name=$(basename "$pdf")
    info=$("$pdfinfo" "$pdf") || fail "$name: pdfinfo"
    echo "$info" | grep -q '^Page size:.*(A4)' || fail "$name is not A4"
    pages=$(echo "$info" | sed -n 's/^Pages: *//p')
    [ "$pages" -gt 1 ] || fail "$name has $pages pages"
    page=1
    while [ "$page" -le "$pages" ]; do
        last=$(text "$pdf" "$page" | tail -n 1)
        [ "$last" = "$page" ] || fail "$name: page $page ends with \"$last\", not its number"
        page=$((page + 1))
    done
    # The contents: a caption, then the page it starts on, after the heading line.
    chapters=0
    text "$pdf" 1 | sed -n '4,$p' | grep -E '[^ ] +[0-9]+$' | sed 's/  *\([0-9][0-9]*\)$/|\1/' >"$contents"
    while IFS='|' read -r caption start; do
        chapters=$((chapters + 1))
        first=$(text "$pdf" "$start" | head -n 1)
        [ "$first" = "$caption" ] || fail "$name: page $start begins with \"$first\", not the chapter \"$caption\""
    done <"$contents"
    [ "$chapters" -ge 5 ] || fail "$name: the contents list $chapters chapters"
done
[ "$found" -eq 4 ] || fail "$found PDFs in $dir, not one per language and kind"
