#!/bin/sh
# Every page of the handbook, in both colour schemes, at a phone's and a
# desktop's width, has no axe-core violation in headless Chromium. The test
# tool's two npm packages are installed by their lock file into a folder of the
# build, once per lock file. KORVANTH_HANDBOOK_SHOTS=DIR also saves screenshots.
# Usage: axe_pages.sh TOOL-DIR WORK-DIR CHROMIUM HANDBOOK-DIR
set -eu
tool=$1
work=$2
chromium=$3
handbook=$4
mkdir -p "$work"
# The lock file is kept as "installed" only once npm has finished with it, so
# that an install cut off half-way is made again rather than trusted.
if [ ! -d "$work/node_modules" ] || ! cmp -s "$tool/package-lock.json" "$work/installed-lock.json"; then
    rm -rf "$work/node_modules" "$work/installed-lock.json"
    cp "$tool/package.json" "$work/package.json"
    cp "$tool/package-lock.json" "$work/package-lock.json"
    (cd "$work" && timeout -k 10 300 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error) || {
        echo "FAILED: npm could not install the test tool" >&2
        exit 1
    }
    cp "$tool/package-lock.json" "$work/installed-lock.json"
fi
# Beside its packages, so that Node finds them.
cp "$tool/axe_pages.js" "$work/axe_pages.js"
exec timeout -k 10 360 node "$work/axe_pages.js" "$chromium" "$handbook" ${KORVANTH_HANDBOOK_SHOTS:+"$KORVANTH_HANDBOOK_SHOTS"}
