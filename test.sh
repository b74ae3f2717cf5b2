#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
CMAKE_ARGS="-DWAVEBEND_WERROR=ON ${CMAKE_ARGS:-}"
source tools/setup.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
