#!/bin/sh
# Installs the Debian packages the tutorial needs, and nothing that is there
# already:
#   tools/install-deps.sh            what building and running the Linux program needs
#   tools/install-deps.sh --tests    that and everything the test command needs
# The program needs a compiler, CMake and Ninja, Qt's widgets, libjpeg and the
# window font. Its compiler is clang 15: Qt's libraries already bring Mesa's
# LLVM 15, which clang 15 shares, so the set downloads 147 MB instead of the 160
# MB it takes with g++. The rest is for the tests, the handbook and the Windows
# release: g++, which the test builds use, pkg-config, GoogleTest and Google
# Benchmark, Xvfb and xdotool for the end-to-end tests, and clang for the
# fuzzer. The Windows build adds the MinGW-w64 cross compiler (POSIX threads,
# for std::thread), nasm for libjpeg-turbo's SIMD code, and 64-bit Wine with its
# fonts and the X libraries its display driver loads, to run the Windows tests;
# the Windows release, NSIS for the installer and zip and unzip for the portable
# archive. The screen-reader test needs Orca, speech-dispatcher with espeak-ng
# and libao (whose null driver it speaks to), the accessibility bus and the
# session bus, and Debian's Python with the AT-SPI bindings. The handbook's PDFs
# are laid out with Pango and written by cairo; tidy and poppler-utils check its
# pages and PDFs, and Chromium, driven by Node.js, tries its pages with
# axe-core. The Windows build reads the commit's time, which stamps its files,
# with git (a clone copied onto a new machine comes without it).
# The step keys of every program grab keys through xcb; their end-to-end test
# runs a small window manager, Openbox, to see the window kept on top.
set -eu

program="cmake ninja-build clang-15 qt6-base-dev libjpeg62-turbo-dev fonts-liberation"
tests="g++ git pkg-config libgl-dev libgtest-dev libbenchmark-dev xvfb xauth xdotool \
desktop-file-utils appstream clang libclang-rt-14-dev \
libx11-dev libxcb1-dev x11-utils x11-apps strace dpkg-dev file lintian man-db tidy poppler-utils \
libcairo2-dev libpango1.0-dev chromium nodejs \
g++-mingw-w64-x86-64-posix nasm wine64 fonts-wine \
libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 \
nsis zip unzip openbox \
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 at-spi2-core dbus \
python3 python3-gi gir1.2-atspi-2.0 python3-pyatspi"

case "${1:-}" in
    "") packages=$program ;;
    --tests) packages="$program $tests" ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# npm comes as a package of its own with Debian's Node.js, inside other builds of Node.js.
if [ "${1:-}" = --tests ]; then
    command -v npm >/dev/null 2>&1 || missing="$missing npm"
fi
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1; then
    run="sudo"
else
    echo "Please install as root:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt="$run apt-get -o DPkg::Lock::Timeout=600"
echo "Reading the package lists"
$apt update -qq
# What apt will put on the machine, dependencies included: its own summary,
# which it prints with the files it would fetch, installing nothing (a
# simulated install takes four times as long, and --assume-no installs what
# needs no question).
# shellcheck disable=SC2086
summary=$($run env LC_ALL=C apt-get -o DPkg::Lock::Timeout=600 install --print-uris \
    --no-install-recommends $missing 2>/dev/null |
    sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\1 \2/p' || true)
if [ -n "$summary" ]; then
    count=$((${summary%% *} + ${summary#* }))
    [ "$count" = 1 ] && echo "Installing 1 Debian package" || echo "Installing $count Debian packages"
else
    echo "Installing Debian packages"
fi
# Packages that only add files are written without a sync of each file, which
# takes a third off dpkg's time; after a power cut the worst is a new package
# to install again. An upgrade of a package the machine already runs keeps
# dpkg's safe writes.
unsafe=""
[ "${summary%% *}" = 0 ] && unsafe="-o Dpkg::Options::=--force-unsafe-io"
# shellcheck disable=SC2086
$apt install -y -q --no-install-recommends $unsafe $missing
