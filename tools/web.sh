#!/usr/bin/env bash
# Builds the web edition: one self-contained wavebend.html in OUTDIR (default
# build-web/), and beside it served/, the same page for a school's web server
# with what installs it and keeps it offline, from the program's own C++
# compiled to WebAssembly with Debian's emscripten, which is installed first
# when missing. OUTDIR is the
# CMake build folder of the same CMakeLists as the desktop's (web/CMakeLists.txt
# has the page), with warnings as errors.
# usage: tools/web.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}

packages=(emscripten librsvg2-bin node-qrcode-generator)
source tools/install.sh
installmissing "${packages[@]}"

# Once; the build configures itself again when a CMakeLists.txt changes.
if ! grep -qx 'WAVEBEND_WERROR:BOOL=ON' "$out/CMakeCache.txt" 2>/dev/null; then
    emcmake cmake -S . -B "$out" -DWAVEBEND_WERROR=ON >/dev/null
fi
cmake --build "$out" -j"$(nproc)"
echo "$out/wavebend.html ($(stat -c %s "$out/wavebend.html") bytes)"
