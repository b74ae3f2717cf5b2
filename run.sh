#!/usr/bin/env bash
# Installs what is missing, builds and starts wavebend.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting on a virtual screen (Xvfb)." >&2
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$BUILD_DIR/app/wavebend"
fi
exec "$BUILD_DIR/app/wavebend"
