#!/bin/sh
# Installs the Debian packages the tutorial needs to build, run and be tested.
# Does nothing when they are all installed already.
set -eu

packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libjpeg62-turbo-dev \
fonts-liberation libgtest-dev libbenchmark-dev xvfb xauth xdotool \
desktop-file-utils appstream clang libclang-rt-14-dev \
libx11-dev x11-utils x11-apps strace dpkg-dev file"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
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
$run apt-get update -q
# shellcheck disable=SC2086
$run apt-get install -y -q --no-install-recommends $missing
