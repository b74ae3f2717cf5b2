#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing its windows.
set -euo pipefail
command -v openbox >/dev/null || { echo "openbox not found (Debian package openbox)" >&2; exit 1; }
said=$(mktemp)
openbox --sm-disable >"$said" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -f "$said"' EXIT
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
    echo "openbox did not start:" >&2
    cat "$said" >&2
    exit 1
}
"$@"
