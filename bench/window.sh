#!/usr/bin/env bash
# What wavebend costs as a real program on an X screen, beside the least a Qt
# Widgets program costs (bench/minimalwindow.cpp): time from launch until its
# windows are mapped (median of 5), resident memory after 3 s, and CPU while
# animating over 10 s. Exits non-zero if a target is missed.
# Builds nothing: BUILD_DIR (default build) must hold a build with benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
minimal="$BUILD_DIR/bench/minimalwindow"
wavebend="$BUILD_DIR/app/wavebend"
for program in "$minimal" "$wavebend"; do
    if [ ! -x "$program" ]; then
        echo "window.sh: no $program; build first (./test.sh or BUILD_DIR=...)" >&2
        exit 1
    fi
done

launches=5
settle=3
window=10
cpu_target=10     # % of one core
rss_target=1.3    # times the minimal window's
launch_target=1.5 # times the minimal window's

# The server picks a free display itself and names it once it is ready: a
# display chosen here could be taken by another server before this one starts,
# and the programs would then be measured on that one, or lose it midway.
# No reset when the last client leaves: the next launch could meet a server
# in the middle of one and fail to connect.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
running=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "$running" ]; then
        kill "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$displayfile")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.05
done
xwininfo -root >/dev/null 2>&1 || {
    echo "window.sh: Xvfb on $DISPLAY did not start" >&2
    exit 1
}

now() { date +%s%N; }

mapped() {
    xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

exists() {
    xwininfo -name "$1" >/dev/null 2>&1
}

# launch PROGRAM TITLE...: starts it and waits until every titled window is
# mapped; sets elapsed to the milliseconds that took and leaves the program
# running, its id in running.
launch() {
    local program=$1
    shift
    local title
    # The last launch's windows go when the server has seen its client leave.
    for title in "$@"; do
        while exists "$title"; do sleep 0.01; done
    done
    local start
    start=$(now)
    local command
    read -ra command <<<"$program" # the program and its arguments
    "${command[@]}" >/dev/null 2>&1 &
    running=$!
    # All titles are polled at once: a poll costs about 20 ms here, and
    # polling them one after another would charge that to every extra window.
    local pending=("$@")
    while ((${#pending[@]})); do
        if ! kill -0 "$running" 2>/dev/null; then
            echo "window.sh: $program quit before its windows appeared" >&2
            exit 1
        fi
        if (($(now) - start > 20000000000)); then
            echo "window.sh: ${pending[*]} not mapped after 20 s" >&2
            exit 1
        fi
        local polls=() left=() k
        for title in "${pending[@]}"; do
            mapped "$title" &
            polls+=($!)
        done
        for k in "${!polls[@]}"; do
            wait "${polls[k]}" || left+=("${pending[k]}")
        done
        pending=("${left[@]}")
    done
    elapsed=$((($(now) - start) / 1000000))
}

stop() {
    kill "$running"
    wait "$running" 2>/dev/null || true
    running=""
}

median() {
    printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

cputicks() {
    # utime and stime; the name in field 2 has no spaces here.
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# measure NAME PROGRAM TITLE...: sets measured to the median launch (ms), the
# resident memory (kB) and the CPU use (% of one core).
measure() {
    local name=$1
    shift
    local times=() i
    for i in $(seq "$launches"); do
        launch "$@"
        times+=("$elapsed")
        # The last launch stays up for the memory and CPU figures.
        if ((i < launches)); then stop; fi
    done
    sleep "$settle"
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$running/status")
    local before after
    before=$(cputicks "$running")
    sleep "$window"
    after=$(cputicks "$running")
    stop
    local hz
    hz=$(getconf CLK_TCK)
    measured=("$(median "${times[@]}")" "$rss"
        "$(awk -v t=$((after - before)) -v hz="$hz" -v s="$window" \
            'BEGIN {printf "%.1f", 100 * t / hz / s}')")
    echo "$name launches (ms): ${times[*]}"
}

measure minimal "$minimal" "Minimal window"
read -r minimal_launch minimal_rss minimal_cpu <<<"${measured[*]}"
measure "minimal with text" "$minimal text" "Minimal window"
read -r text_launch text_rss text_cpu <<<"${measured[*]}"
measure wavebend "$wavebend" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"
read -r wavebend_launch wavebend_rss wavebend_cpu <<<"${measured[*]}"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

rss_ratio=$(ratio "$wavebend_rss" "$minimal_rss")
launch_ratio=$(ratio "$wavebend_launch" "$minimal_launch")

printf '\n%-14s %14s %12s %16s\n' program "launch (ms)" "RSS (kB)" "CPU (% of core)"
printf '%-14s %14s %12s %16s\n' minimalwindow "$minimal_launch" "$minimal_rss" "$minimal_cpu"
printf '%-14s %14s %12s %16s\n' "  with text" "$text_launch" "$text_rss" "$text_cpu"
printf '%-14s %14s %12s %16s\n\n' wavebend "$wavebend_launch" "$wavebend_rss" "$wavebend_cpu"

failed=0
# check WHAT VALUE OP TARGET, OP being < or <=.
check() {
    local what=$1 value=$2 op=$3 target=$4 verdict=ok
    if ! awk -v a="$value" -v b="$target" -v op="$op" \
        'BEGIN {exit !(op == "<" ? a < b : a <= b)}'; then
        verdict=MISSED
        failed=1
    fi
    printf '%-38s %8s %-2s %-5s %s\n' "$what" "$value" "$op" "$target" "$verdict"
}
check "wavebend CPU (% of one core)" "$wavebend_cpu" "<" "$cpu_target"
check "RSS, wavebend / minimal" "$rss_ratio" "<=" "$rss_target"
check "launch to mapped, wavebend / minimal" "$launch_ratio" "<=" "$launch_target"
# For reference, not a target: against a window that shows one line of text.
printf '%-38s %8s\n' "RSS, wavebend / minimal with text" "$(ratio "$wavebend_rss" "$text_rss")"

# For reference too: what opening the FRESNEL window costs. The screenshot tool
# runs the same program and, once both windows are up, ticks the box; it runs
# with and without that, and the difference is the window's.
waveshot="$BUILD_DIR/tools/waveshot"
if [ -x "$waveshot" ]; then
    scripts=$(mktemp -d)
    for open in 0 1; do
        {
            echo '#!/bin/sh'
            echo "exec '$PWD/$waveshot' <<'EOF'"
            if ((open)); then echo 'fresnel 1'; fi
            echo 'wait 600000'
            echo 'EOF'
        } >"$scripts/open$open"
        chmod +x "$scripts/open$open"
    done
    measure "waveshot, box unticked" "$scripts/open0" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" \
        "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"
    read -r closed_launch closed_rss _ <<<"${measured[*]}"
    measure "waveshot, FRESNEL open" "$scripts/open1" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" \
        "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ" FRESNEL
    read -r open_launch open_rss _ <<<"${measured[*]}"
    rm -rf "$scripts"
    printf '\n%-26s %14s %12s\n' "waveshot" "to mapped (ms)" "RSS (kB)"
    printf '%-26s %14s %12s\n' "box unticked" "$closed_launch" "$closed_rss"
    printf '%-26s %14s %12s\n' "FRESNEL window open" "$open_launch" "$open_rss"
    printf '%-26s %14s %12s\n' "opening the window" "$((open_launch - closed_launch))" \
        "$((open_rss - closed_rss))"
fi
exit "$failed"
