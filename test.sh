#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
CMAKE_ARGS="-DWAVEBEND_WERROR=ON ${CMAKE_ARGS:-}"
source tools/setup.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"

# The core alone, as the web edition builds it: Qt is not even looked for.
CORE_DIR="$BUILD_DIR-core"
cmake -S . -B "$CORE_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVEBEND_WERROR=ON -DWAVEBEND_QT=OFF \
    -DWAVEBEND_BENCH=OFF >/dev/null
if grep -q '^Qt6' "$CORE_DIR/CMakeCache.txt"; then
    echo "the core's configuration looked for Qt" >&2
    exit 1
fi
cmake --build "$CORE_DIR" -j"$(nproc)"
ctest --test-dir "$CORE_DIR" --output-on-failure -j"$(nproc)"
