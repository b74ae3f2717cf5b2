#!/usr/bin/env bash
# What wavebend costs as a real program on an X screen, beside the least a Qt
# Widgets program costs (bench/minimalwindow.cpp) and beside its bare twin
# (bench/changedarea.cpp: the same animation in a window of the drawing
# window's size that repaints only the changed area of an opaque image).
# On screens of 1024x768, 1920x1080 and 3840x2160: time from launch until the
# windows are mapped (median of 5, at 1024x768), resident memory after 3 s, and
# the CPU of the program and of the X server while animating over 10 s.
# Then the same animation as a native Wayland client of a headless weston
# (pixman): resident memory and the CPU of the program and of the compositor.
# Exits non-zero if a target is missed.
# Builds nothing: BUILD_DIR (default build) must hold a build with benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
minimal="$BUILD_DIR/bench/minimalwindow"
twin="$BUILD_DIR/bench/changedarea"
wavebend="$BUILD_DIR/app/wavebend"
for program in "$minimal" "$twin" "$wavebend"; do
    if [ ! -x "$program" ]; then
        echo "window.sh: no $program; build first (./test.sh or BUILD_DIR=...)" >&2
        exit 1
    fi
done

launches=5
settle=3
window=10
cpu_target=10       # % of one core, at 1024x768
cpu_target_4k=5     # % of one core, at 3840x2160
twin_target=1.3     # times the twin's CPU, at 3840x2160
wayland_target=2    # times the CPU on X, at 3840x2160
rss_target=1.3      # times the minimal window's
launch_target=1.5   # times the minimal window's
screens=(1024x768 1920x1080 3840x2160)

xvfb=""
weston=""
running=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "$running" ]; then
        kill "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
        rm -rf "$XDG_RUNTIME_DIR"
    fi
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR

# startx SIZE: a fresh Xvfb of that size. The server picks a free display
# itself and names it once it is ready: a display chosen here could be taken
# by another server before this one starts. No reset when the last client
# leaves: the next launch could meet a server in the middle of one.
startx() {
    cleanup
    xvfb=""
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$displayfile" \
        >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n 1 "$displayfile")"
    rm -f "$displayfile"
    for _ in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && return
        sleep 0.05
    done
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

percent() {
    awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$window" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}

# measure NAME LAUNCHES PROGRAM TITLE...: sets measured to the median launch
# (ms), the resident memory (kB) and the CPU use of the program and of the X
# server (% of one core).
measure() {
    local name=$1 count=$2
    shift 2
    local times=() i
    for i in $(seq "$count"); do
        launch "$@"
        times+=("$elapsed")
        # The last launch stays up for the memory and CPU figures.
        if ((i < count)); then stop; fi
    done
    sleep "$settle"
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$running/status")
    local before after xbefore xafter
    before=$(cputicks "$running")
    xbefore=$(cputicks "$xvfb")
    sleep "$window"
    after=$(cputicks "$running")
    xafter=$(cputicks "$xvfb")
    stop
    measured=("$(median "${times[@]}")" "$rss" "$(percent $((after - before)))"
        "$(percent $((xafter - xbefore)))")
    echo "$name on $screen, launches (ms): ${times[*]}" >&2
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

rows=()
row() { rows+=("$(printf '%-10s %-20s %12s %10s %12s %12s' "$@")"); }

for screen in "${screens[@]}"; do
    startx "$screen"
    count=1
    if [ "$screen" = 1024x768 ]; then count=$launches; fi
    measure minimal "$count" "$minimal" "Minimal window"
    row "$screen" "minimal window" "${measured[@]}"
    minimal_measured=("${measured[@]}")
    if [ "$screen" = 1024x768 ]; then
        measure "minimal with text" "$count" "$minimal text" "Minimal window"
        row "$screen" "  with text" "${measured[@]}"
        text_rss=${measured[1]}
    fi
    measure twin 1 "$twin" "Changed area"
    row "$screen" "bare twin" "${measured[@]}"
    twin_measured=("${measured[@]}")
    measure wavebend "$count" "$wavebend" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"
    row "$screen" wavebend "${measured[@]}"
    if [ "$screen" = 1024x768 ]; then
        small=("${measured[@]}")
        small_minimal=("${minimal_measured[@]}")
    fi
    if [ "$screen" = 3840x2160 ]; then
        large=("${measured[@]}")
        large_twin=("${twin_measured[@]}")
    fi
done

printf '\n%-10s %-20s %12s %10s %12s %12s\n' screen program "launch (ms)" "RSS (kB)" "CPU (%)" "X CPU (%)"
printf '%s\n' "${rows[@]}"
echo

failed=0
# check WHAT VALUE OP TARGET, OP being < or <=.
check() {
    local what=$1 value=$2 op=$3 target=$4 verdict=ok
    if ! awk -v a="$value" -v b="$target" -v op="$op" \
        'BEGIN {exit !(op == "<" ? a < b : a <= b)}'; then
        verdict=MISSED
        failed=1
    fi
    printf '%-46s %8s %-2s %-5s %s\n' "$what" "$value" "$op" "$target" "$verdict"
}
check "wavebend CPU at 1024x768 (% of one core)" "${small[2]}" "<" "$cpu_target"
check "wavebend CPU at 3840x2160 (% of one core)" "${large[2]}" "<" "$cpu_target_4k"
check "CPU at 3840x2160, wavebend / bare twin" "$(ratio "${large[2]}" "${large_twin[2]}")" "<=" \
    "$twin_target"
check "RSS at 1024x768, wavebend / minimal" "$(ratio "${small[1]}" "${small_minimal[1]}")" "<=" \
    "$rss_target"
check "launch at 1024x768, wavebend / minimal" "$(ratio "${small[0]}" "${small_minimal[0]}")" \
    "<=" "$launch_target"
# For reference, not a target: against a window that shows one line of text.
printf '%-46s %8s\n' "RSS at 1024x768, wavebend / minimal with text" "$(ratio "${small[1]}" "$text_rss")"

# The Wayland rows: the program alone, started by hand, as a compositor
# cannot be asked from outside whether a window is mapped.
cleanup
running=""
xvfb=""
unset DISPLAY
waylandrows=()
for screen in "${screens[@]}"; do
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    printf '[shell]\nstartup-animation=none\nanimation=none\n' >"$XDG_RUNTIME_DIR/weston.ini"
    weston --backend=headless-backend.so --use-pixman --idle-time=0 --socket=bench \
        --config="$XDG_RUNTIME_DIR/weston.ini" --width="${screen%x*}" --height="${screen#*x}" \
        >/dev/null 2>&1 &
    weston=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/bench" ] && break
        sleep 0.05
    done
    WAYLAND_DISPLAY=bench QT_QPA_PLATFORM=wayland "$wavebend" >/dev/null 2>&1 &
    running=$!
    sleep "$settle"
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$running/status")
    before=$(cputicks "$running")
    wbefore=$(cputicks "$weston")
    sleep "$window"
    after=$(cputicks "$running")
    wafter=$(cputicks "$weston")
    stop
    waylandrows+=("$(printf '%-10s %-20s %12s %10s %12s %12s' "$screen" "wavebend, Wayland" "" "$rss" \
        "$(percent $((after - before)))" "$(percent $((wafter - wbefore)))")")
    if [ "$screen" = 3840x2160 ]; then wayland_large=$(percent $((after - before))); fi
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
    weston=""
done
printf '\n%-10s %-20s %12s %10s %12s %12s\n' screen program "" "RSS (kB)" "CPU (%)" "weston CPU (%)"
printf '%s\n' "${waylandrows[@]}"
check "CPU at 3840x2160, Wayland / X" "$(ratio "$wayland_large" "${large[2]}")" "<=" "$wayland_target"

# For reference too: what opening the FRESNEL window costs, at 1024x768. The
# screenshot tool runs the same program and, once both windows are up, ticks
# the box; it runs with and without that, and the difference is the window's.
waveshot="$BUILD_DIR/tools/waveshot"
if [ -x "$waveshot" ]; then
    screen=1024x768
    startx "$screen"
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
    measure "waveshot, box unticked" "$launches" "$scripts/open0" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" \
        "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"
    read -r closed_launch closed_rss _ <<<"${measured[*]}"
    measure "waveshot, FRESNEL open" "$launches" "$scripts/open1" "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ" \
        "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ" FRESNEL
    read -r open_launch open_rss _ <<<"${measured[*]}"
    rm -rf "$scripts"
    printf '\n%-26s %14s %12s\n' "waveshot at 1024x768" "to mapped (ms)" "RSS (kB)"
    printf '%-26s %14s %12s\n' "box unticked" "$closed_launch" "$closed_rss"
    printf '%-26s %14s %12s\n' "FRESNEL window open" "$open_launch" "$open_rss"
    printf '%-26s %14s %12s\n' "opening the window" "$((open_launch - closed_launch))" \
        "$((open_rss - closed_rss))"
fi
exit "$failed"
