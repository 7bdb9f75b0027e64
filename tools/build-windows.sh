#!/bin/sh
# Cross-builds the tutorial for 64-bit Windows with MinGW-w64, its tests
# included, in build-windows/, and leaves the program beside a copy of its
# pictures in one folder:
#   build-windows/korvanth-mapping-tutorial/korvanth-mapping-tutorial.exe
#   build-windows/korvanth-mapping-tutorial/pictures/*.jpg
# and the release, the portable zip and the installer, in another:
#   build-windows/release/korvanth-mapping-tutorial-VERSION-win64.zip
#   build-windows/release/korvanth-mapping-tutorial-VERSION-win64-setup.exe
# with the handbook's pages, which tools/make-handbook writes by the Linux build.
# The same commit gives the same bytes: every time stamp, the program's own
# included, is the commit's time (or SOURCE_DATE_EPOCH, where set).
# The libraries it links are built for Windows on the first run
# (tools/windows-deps.sh). Run tools/install-deps.sh --tests first on a fresh machine.
# Arguments are further CMake options (-DKORVANTH_WERROR=ON, for one).
set -eu
cd "$(dirname "$0")/.."
build=build-windows
# ld and strip stamp the program with it, zip and makensis the files.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
deps=$(tools/windows-deps.sh "$build")
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake --no-warn-unused-cli \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTH_WINDOWS_DEPS="$deps" "$@" >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build"

out="$build/korvanth-mapping-tutorial"
rm -rf "$out"
mkdir -p "$out/pictures"
cp pictures/*.jpg "$out/pictures/"
program="$build/korvanth-mapping-tutorial.exe"
if [ -e "$program" ]; then
    # Without the debugging information the build folder's copy keeps.
    x86_64-w64-mingw32-strip -o "$out/korvanth-mapping-tutorial.exe" "$program"
    echo "Windows program: $out/korvanth-mapping-tutorial.exe"
    # The handbook's pages come from the Linux build of their generator.
    tools/make-handbook >"$build/handbook.log" 2>&1 || { cat "$build/handbook.log" >&2; exit 1; }
    handbook=$(dirname "$(tail -n 1 "$build/handbook.log")")
    tools/windows/package.sh "$out/korvanth-mapping-tutorial.exe" "$build/package" "$build/release" "$handbook"
else
    echo "No Windows program yet (its platform backend is not built); the Windows tests are built." >&2
fi
