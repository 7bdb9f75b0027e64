#!/bin/sh
# Every page of the handbook passes tidy with neither errors nor warnings.
# Usage: tidy_pages.sh TIDY HANDBOOK-DIR
set -u
tidy=$1
dir=$2
status=0
found=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for page in "$dir"/*.html; do
    [ -f "$page" ] || continue
    found=$((found + 1))
    if ! "$tidy" -quiet -errors --gnu-emacs yes "$page" >/dev/null 2>"$log"; then
        cat "$log" >&2
        status=1
    fi
done
[ "$found" -gt 0 ] || { echo "no pages in $dir" >&2; exit 1; }
exit $status
