#!/bin/sh
# Installs the Debian packages the tutorial needs to build, run and be tested.
# Does nothing when they are all installed already. The Windows build adds the
# MinGW-w64 cross compiler (POSIX threads, for std::thread), nasm for
# libjpeg-turbo's SIMD code, and 64-bit Wine with its fonts and the X libraries
# its display driver loads, to run the Windows tests; the Windows release, NSIS
# for the installer and zip and unzip for the portable archive. The
# screen-reader test needs Orca, speech-dispatcher with espeak-ng and libao
# (whose null driver it speaks to), the accessibility bus and the session bus,
# and Debian's Python with the AT-SPI bindings. The handbook's PDFs are laid
# out with Pango and written by cairo; tidy and poppler-utils check its pages
# and PDFs, and Chromium, driven by Node.js, tries its pages with axe-core.
# The Windows build reads the commit's time, which stamps its files, with git
# (a clone copied onto a new machine comes without it).
set -eu

packages="git cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libjpeg62-turbo-dev \
fonts-liberation libgtest-dev libbenchmark-dev xvfb xauth xdotool \
desktop-file-utils appstream clang libclang-rt-14-dev \
libx11-dev x11-utils x11-apps strace dpkg-dev file lintian man-db tidy poppler-utils \
libcairo2-dev libpango1.0-dev chromium nodejs \
g++-mingw-w64-x86-64-posix nasm wine64 fonts-wine \
libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 \
nsis zip unzip \
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 at-spi2-core dbus \
python3 python3-gi gir1.2-atspi-2.0 python3-pyatspi"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# npm comes as a package of its own with Debian's Node.js, inside other builds of Node.js.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1; then
    run="sudo"
else
    echo "Please install as root:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$run apt-get -o DPkg::Lock::Timeout=600 update -q
# shellcheck disable=SC2086
$run apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends $missing
