#!/usr/bin/env bash
# In a Wayland session that also offers an X server (weston with XWayland),
# the program runs on X unless the user names a platform.
# Usage: xwayland_check.sh WAVEBEND
set -euo pipefail
wavebend=$1
command -v weston >/dev/null || { echo "weston not found (Debian package weston)" >&2; exit 1; }
command -v Xwayland >/dev/null || { echo "Xwayland not found (Debian package xwayland)" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
program=""
weston --backend=headless-backend.so --use-pixman --xwayland --idle-time=0 --socket=session \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    kill "$compositor" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
display=""
for _ in $(seq 200); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -n "$display" ] && [ -S "$runtime/session" ] && break
    sleep 0.05
done
[ -n "$display" ] || { echo "weston offered no X server:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=session DISPLAY=$display XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

onx() { xwininfo -name "$1" >/dev/null 2>&1; }
drawing="ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ"
controls="ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"

# run SETTING ARGUMENTS...: starts the program with that variable set (if not
# empty) and those arguments, and waits up to 3 s for its windows on X.
run() {
    local setting=$1
    shift
    env ${setting:+"$setting"} "$wavebend" "$@" >"$runtime/program.log" 2>&1 &
    program=$!
    for _ in $(seq 60); do
        onx "$drawing" && onx "$controls" && return
        sleep 0.05
    done
    kill -0 "$program" || { echo "the program ended:" >&2; cat "$runtime/program.log" >&2; exit 1; }
}
stop() {
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
}

run ""
if ! onx "$drawing" || ! onx "$controls"; then
    echo "with X offered, the windows are not on the X server $DISPLAY" >&2
    exit 1
fi
stop

# The user's choice wins: on Wayland, nothing reaches the X server.
for choice in "QT_QPA_PLATFORM=wayland" "-platform wayland"; do
    if [ "${choice%%=*}" = QT_QPA_PLATFORM ]; then
        run "$choice"
    else
        read -ra arguments <<<"$choice"
        run "" "${arguments[@]}"
    fi
    if onx "$drawing" || onx "$controls"; then
        echo "$choice, yet the windows are on the X server" >&2
        exit 1
    fi
    stop
done
