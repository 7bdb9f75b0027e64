#!/bin/sh
# Builds the libraries the Windows build links, for Windows, into BUILD/deps:
#   - libjpeg-turbo, static, from Debian's own source package of the version the
#     Linux build uses (libjpeg62-turbo), fetched with apt through a source list
#     private to this build folder;
#   - GoogleTest, static, from the sources Debian ships in /usr/src/googletest;
#   - with --benchmarks, Google Benchmark, static, from Debian's source package
#     of the version the Linux benchmarks use (libbenchmark-dev), fetched the
#     same way as libjpeg-turbo.
# Each is built once per build folder; a second run only checks. Prints the
# install prefix to pass as -DKORVANTH_WINDOWS_DEPS.
#
#   tools/windows-deps.sh BUILD [--benchmarks]
set -eu

benchmarks=no
[ $# -eq 2 ] && [ "$2" = --benchmarks ] && benchmarks=yes && set -- "$1"
[ $# -eq 1 ] || { echo "usage: $0 BUILD-FOLDER [--benchmarks]" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$1/deps"
deps=$(cd "$1/deps" && pwd)
prefix="$deps/prefix"
jobs=$(nproc)

# Two runs on one build folder take turns.
exec 9>"$deps/.lock"
flock 9

log() { echo "windows-deps: $*" >&2; }

# Runs a build step with its output in a log file, shown only when it fails.
quietly() {
    step_log="$deps/$1.log"
    shift
    if ! "$@" >"$step_log" 2>&1; then
        cat "$step_log" >&2
        log "failed: $*"
        exit 1
    fi
}

# Fetches Debian's source package NAME=VERSION and unpacks it, Debian's
# patches applied, into $src_dir/NAME.
src_dir="$deps/src"
fetch_source() {
    apt_dir="$deps/apt"
    mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"
    # The machine's Debian sources, as source-package indices only. The
    # machine's own apt configuration stays as it is.
    : >"$apt_dir/sources/debian-src.sources"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" >>"$apt_dir/sources/debian-src.sources"
        echo >>"$apt_dir/sources/debian-src.sources"
    done
    : >"$apt_dir/sources/debian-src.list"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources/debian-src.list"
    done
    apt() {
        apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources" \
            -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" "$@"
    }
    log "fetching the source of $1 $2"
    # A source of the machine's that has no source packages (another vendor's
    # archive) fails its part of the update; what counts is whether the package
    # can be fetched below.
    apt update >"$deps/apt-update.log" 2>&1 || log "some source indices could not be fetched (see $deps/apt-update.log)"
    # The download is checked against the signed index; dpkg-source applies
    # Debian's patches.
    rm -rf "${src_dir:?}/$1"
    (cd "$src_dir" && quietly "apt-source-$1" apt source --download-only "$1=$2")
    # The upstream part of the version, without epoch or Debian revision.
    upstream=${2#*:}
    quietly "dpkg-source-$1" dpkg-source -x "$src_dir/$1_${upstream}.dsc" "$src_dir/$1"
}

# --- libjpeg-turbo --------------------------------------------------------
# The Linux build's version, epoch and Debian revision included (1:2.1.5-2).
jpeg_version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)
# Named for what the build fixes too, so that an older build of it is redone.
jpeg_stamp="$prefix/.libjpeg-turbo-$jpeg_version-release-day"
if [ ! -e "$jpeg_stamp" ]; then
    fetch_source libjpeg-turbo "$jpeg_version"

    log "building libjpeg-turbo for Windows"
    rm -rf "$deps/build-libjpeg-turbo"
    # The library's version text names its build day, which would otherwise be
    # the day it was built here: the day of the source package's release keeps
    # the program the same bytes whenever it is built.
    jpeg_day=$(date -u -d "@$(dpkg-parsechangelog -l "$src_dir/libjpeg-turbo/debian/changelog" -S Timestamp)" +%Y%m%d)
    quietly libjpeg-turbo-configure cmake -S "$src_dir/libjpeg-turbo" -B "$deps/build-libjpeg-turbo" -G Ninja \
        --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD="$jpeg_day" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
    quietly libjpeg-turbo-build cmake --build "$deps/build-libjpeg-turbo" -j "$jobs" --target jpeg-static
    # Only the library and its headers: the command-line tools are not needed.
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$deps/build-libjpeg-turbo/libjpeg.a" "$prefix/lib/"
    cp "$src_dir/libjpeg-turbo/jpeglib.h" "$src_dir/libjpeg-turbo/jmorecfg.h" "$src_dir/libjpeg-turbo/jerror.h" \
        "$deps/build-libjpeg-turbo/jconfig.h" "$prefix/include/"
    touch "$jpeg_stamp"
fi

# --- GoogleTest -----------------------------------------------------------
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
gtest_stamp="$prefix/.googletest-$gtest_version"
if [ ! -e "$gtest_stamp" ]; then
    log "building GoogleTest $gtest_version for Windows"
    rm -rf "$deps/build-googletest"
    quietly googletest-configure cmake -S /usr/src/googletest -B "$deps/build-googletest" -G Ninja \
        --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF
    quietly googletest-build cmake --build "$deps/build-googletest" -j "$jobs"
    quietly googletest-install cmake --install "$deps/build-googletest"
    touch "$gtest_stamp"
fi

# --- Google Benchmark -----------------------------------------------------
if [ "$benchmarks" = yes ]; then
    benchmark_version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
    benchmark_stamp="$prefix/.benchmark-$benchmark_version"
    if [ ! -e "$benchmark_stamp" ]; then
        fetch_source benchmark "$benchmark_version"
        log "building Google Benchmark for Windows"
        rm -rf "$deps/build-benchmark"
        # Debian's patches leave the version to the caller, as its own build does.
        upstream=${benchmark_version#*:}
        quietly benchmark-configure cmake -S "$src_dir/benchmark" -B "$deps/build-benchmark" -G Ninja \
            --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DGIT_VERSION="${upstream%-*}" -DBUILD_SHARED_LIBS=OFF -DBENCHMARK_ENABLE_TESTING=OFF \
            -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF
        quietly benchmark-build cmake --build "$deps/build-benchmark" -j "$jobs"
        quietly benchmark-install cmake --install "$deps/build-benchmark"
        touch "$benchmark_stamp"
    fi
fi

echo "$prefix"
