#!/bin/sh
# What a user receives, checked as its receiver would.
#   install: `cmake --install` into a scratch prefix carries the licence files
#            and both manual pages, and man renders the pages without a warning.
#   deb:     the package cpack builds holds its copyright file, changelog and
#            both manual pages, depends on the packages of the libraries its
#            program links, and lintian reports no error and no warning.
# Usage: delivered_files.sh install|deb SOURCE-DIR BUILD-DIR CMAKE CPACK
set -u

mode=$1
source_dir=$2
build=$3
cmake=$4
cpack=$5
package=korvanth-mapping-tutorial

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvanth-delivered.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Renders a manual page as man-db does for lintian: any warning fails.
check_page() {
    command -v man >/dev/null 2>&1 || return 0
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $1:
$warnings"
}

case $mode in
install)
    prefix=$scratch/prefix
    "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
        { cat "$scratch/install.log" >&2; fail "cmake --install"; }
    doc=$prefix/share/doc/$package
    for licence in LICENSE LICENSE-content; do
        cmp -s "$doc/$licence" "$source_dir/$licence" || fail "$doc holds no copy of $licence"
    done
    # Those two are Debian's; its own layout has no place for them elsewhere.
    for debian_only in copyright changelog.gz; do
        [ ! -e "$doc/$debian_only" ] || fail "cmake --install installed the Debian package's $debian_only"
    done
    for page in man/man1 man/de/man1; do
        [ -f "$prefix/share/$page/$package.1.gz" ] || fail "no manual page in share/$page"
        check_page "$prefix/share/$page/$package.1.gz"
    done
    echo "cmake --install: LICENSE, LICENSE-content, manual pages in English and German"
    ;;
deb)
    command -v lintian >/dev/null 2>&1 || skip "lintian is not installed (tools/install-deps.sh --tests installs it)"
    (cd "$build" && "$cpack" -G DEB -B "$scratch") >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
    deb=$(find "$scratch" -maxdepth 1 -name "${package}_*.deb")
    [ -f "$deb" ] || fail "cpack built no ${package}_*.deb"
    dpkg-deb -c "$deb" | awk '{ print $6 }' >"$scratch/contents"
    for path in usr/share/doc/$package/copyright usr/share/doc/$package/changelog.gz \
            usr/share/man/man1/$package.1.gz usr/share/man/de/man1/$package.1.gz; do
        grep -qx "\./$path" "$scratch/contents" || fail "the package holds no /$path"
    done
    # Every library the program links comes from a package that it depends on.
    dpkg-deb -x "$deb" "$scratch/unpacked"
    depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
    for library in $(objdump -p "$scratch/unpacked/usr/bin/$package" | awk '$1 == "NEEDED" { print $2 }'); do
        owner=$(dpkg -S "*/$library" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no installed package holds $library"
        printf '%s\n' "$depends" | grep -qx "$owner" || fail "the package does not depend on $owner, which holds $library"
    done
    # Info tags are shown for the record; errors and warnings fail.
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1
    status=$?
    grep -v '^running with root privileges' "$scratch/lintian.log"
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
    echo "lintian: no error, no warning on $(basename "$deb")"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
