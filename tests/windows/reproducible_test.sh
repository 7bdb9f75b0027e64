#!/bin/sh
# Builds the Windows program, the handbook and the release a second time, from a
# copy of the source tree in another folder, later, and checks that the program,
# the zip and the installer come out byte for byte as tools/build-windows.sh made
# them.
# Usage: reproducible_test.sh BUILD   (the folder tools/build-windows.sh used)
set -eu
[ $# -eq 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
fail() { echo "FAILED: $*" >&2; exit 1; }

# The commit time build-windows.sh stamped everything with.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvanth-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Another folder, with another name and depth, holding what git tracks.
copy=$scratch/another/checkout
mkdir -p "$copy"
(cd "$root" && git ls-files -z | xargs -0 cp --parents -t "$copy")

cmake -S "$copy" -B "$copy/out" -G Ninja --toolchain "$copy/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTH_WINDOWS_DEPS="$build/deps/prefix" -DBUILD_TESTING=OFF \
    >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "configure"; }
cmake --build "$copy/out" --target korvanth-mapping-tutorial >"$scratch/build.log" 2>&1 ||
    { tail -n 30 "$scratch/build.log" >&2; fail "build"; }
x86_64-w64-mingw32-strip -o "$scratch/korvanth-mapping-tutorial.exe" "$copy/out/korvanth-mapping-tutorial.exe"
"$copy/tools/make-handbook" >"$scratch/handbook.log" 2>&1 || { tail -n 30 "$scratch/handbook.log" >&2; fail "handbook"; }
"$copy/tools/windows/package.sh" "$scratch/korvanth-mapping-tutorial.exe" "$scratch/package" "$scratch/release" \
    "$copy/build/handbook" >/dev/null

cmp "$build/korvanth-mapping-tutorial/korvanth-mapping-tutorial.exe" "$scratch/korvanth-mapping-tutorial.exe" ||
    fail "the program differs between the two builds"
for f in "$build"/release/*; do
    cmp "$f" "$scratch/release/$(basename "$f")" || fail "$(basename "$f") differs between the two builds"
done
[ "$(ls "$build/release" | wc -l)" -eq "$(ls "$scratch/release" | wc -l)" ] || fail "the two builds made different files"
echo "PASSED: the program, $(ls "$build/release" | tr '\n' ' ')the same bytes from a second build elsewhere"
