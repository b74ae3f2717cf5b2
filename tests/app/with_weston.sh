#!/usr/bin/env bash
# Runs a command as a native Wayland client of a headless weston (pixman, so
# that screenshots work) of the size WESTON_SIZE (default 1024x768).
set -euo pipefail
command -v weston >/dev/null || { echo "weston not found (Debian package weston)" >&2; exit 1; }
size=${WESTON_SIZE:-1024x768}
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=wavebend-$$
printf '[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\nfocus-animation=none\n' >"$runtime/weston.ini"
# --debug offers the screenshot protocol that weston-screenshooter uses.
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --config="$runtime/weston.ini" --socket="$socket" \
    --width="${size%x*}" --height="${size#*x}" >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"
