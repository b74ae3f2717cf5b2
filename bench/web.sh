#!/usr/bin/env bash
# The web edition's figures: one animation step in wasm under node beside the
# same step native (Google Benchmark), the page's CPU while animating in
# headless Chromium at 1920x1080 beside the desktop program's on an X screen of
# that size, the file's size and the time to the first
# picture. Builds what it needs; run from anywhere.
# usage: bench/web.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
web=$build/web-edition

# The page and the wasm step from the page's own build: the same CMake description.
tools/web.sh "$web" >/dev/null
cmake --build "$web" --target webstepnode >/dev/null
cmake --build "$build" --target webstep wavebend >/dev/null


echo "== one step, native (Google Benchmark, median of 5)"
"$build/bench/webstep" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep median
echo "== one step, wasm under node $(node --version) (CPU, median of 5 runs)"
node "$web/bench/webstep.js"
echo "== the page"
echo "file: $(stat -c %s "$build/web-edition/wavebend.html") bytes"
/usr/bin/python3 bench/webpage.py "$build/web-edition/wavebend.html" "$build/app/wavebend"
