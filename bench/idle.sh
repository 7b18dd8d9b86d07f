#!/usr/bin/env bash
# What the game costs while nobody plays, against the cheapest Qt window that
# does the same visible work: a bare window with no timer at all
# (bench/bare_qt.cpp). Both open on one private X server, settle for 2 s, then
# are watched over the same 10 s. Prints each process's wake-ups (voluntary and
# involuntary context switches of all its threads) and CPU time per second,
# thread by thread, against the targets: no wake-up at all, and at most 1.1
# times the bare window's CPU per second. Exits 1 when a target is missed.
#
#   bash bench/idle.sh [path/to/brawlvex [path/to/bare_qt]]
#
# With a pad plugged in: the test build's game with SDL's virtual pad,
# build/default/tests/e2e/a11y/virtual_pad_game, as the first path, its
# standard input from /dev/null.
#
# Without paths it builds both with the bench preset (Release) first.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly settle_s=2 window_s=10 max_wakeups=0 max_cpu_ratio=1.1

source tests/e2e/session.sh
if (($# == 0)); then
    bash scripts/deps.sh --tests >&2
    cmake --preset bench >&2
    cmake --build --preset bench -j "$(nproc)" --target brawlvex bare_qt >&2
fi
exe=$(realpath "${1:-build/bench/windows/brawlvex}")
bare=$(realpath "${2:-build/bench/bench/bare_qt}")
bare_pid=
stop_all() {
    [[ -n $bare_pid ]] && kill "$bare_pid" 2>/dev/null
    session_stop
}
trap stop_all EXIT
session_start_server
session_start_game "$exe" Aria
QT_QPA_PLATFORM=xcb "$bare" idle >>"$SESSION_DIR/bare.log" 2>&1 &
bare_pid=$!
# The pointer is left over the start-up window's button, now inside the main
# window; move it off both windows so no hover changes a picture.
xdotool mousemove 1000 750
sleep "$settle_s"

ticks_per_s=$(getconf CLK_TCK)

# One line per thread of process $1: "tid name switches run_ns" (run_ns -1
# without schedstat).
threads() {
    local task tid name voluntary involuntary run
    for task in /proc/"$1"/task/*; do
        tid=${task##*/}
        name=$(tr ' ' '_' 2>/dev/null <"$task/comm") || continue
        voluntary=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
        involuntary=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
        run=$(awk '{print $1}' "$task/schedstat" 2>/dev/null) || run=-1
        echo "$tid $name $((voluntary + involuntary)) ${run:--1}"
    done
}

# utime + stime of process $1, in clock ticks; the command name in field 2
# may hold blanks, so the fields are counted after its ")".
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    awk '{print $12 + $13}' <<<"${stat##*) }"
}

pids=("$SESSION_GAME_PID" "$bare_pid")
declare -A before_threads before_ticks after_threads after_ticks
for pid in "${pids[@]}"; do
    before_threads[$pid]=$(threads "$pid") before_ticks[$pid]=$(cpu_ticks "$pid")
done
sleep "$window_s"
for pid in "${pids[@]}"; do
    after_threads[$pid]=$(threads "$pid") after_ticks[$pid]=$(cpu_ticks "$pid")
    kill -0 "$pid" 2>/dev/null || { echo "process $pid ended during the measurement" >&2; exit 1; }
done

# Prints "wake-ups run_ns ticks" of process $1 over the window, after its
# threads; a thread started during the window counts from zero.
report() {
    local pid=$1 label=$2 changes
    changes=$(join -a 2 -e 0 -o auto <(sort <<<"${before_threads[$pid]}") <(sort <<<"${after_threads[$pid]}") |
        awk '{ printf "%s %s %d %s\n", $1, $5, $6 - $3, ($4 < 0 || $7 < 0) ? -1 : $7 - $4 }')
    echo "$label idle over ${window_s} s (pid $pid):" >&2
    printf '  %-8s %-16s %9s %9s\n' thread name wake-ups on-cpu-ms >&2
    awk '{ printf "  %-8s %-16s %9d %9s\n", $1, $2, $3, $4 < 0 ? "-" : sprintf("%.2f", $4 / 1e6) }' <<<"$changes" >&2
    awk -v t="$((after_ticks[$pid] - before_ticks[$pid]))" '
        { w += $3; if ($4 < 0) none = 1; r += $4 }
        END { print w + 0, none ? -1 : r, t }' <<<"$changes"
}
read -r game_w game_r game_t < <(report "$SESSION_GAME_PID" "brawlvex, main window open,")
read -r bare_w bare_r bare_t < <(report "$bare_pid" "a bare Qt window with no timer,")

# utime+stime comes in clock ticks: at 100 Hz one tick is the whole budget of
# the 10 s, and utime and stime are each rounded down. The scheduler's own
# count (schedstat, in nanoseconds) judges the CPU time when the kernel keeps
# it; the ticks only when it does not.
awk -v gw="$game_w" -v gr="$game_r" -v gt="$game_t" -v bw="$bare_w" -v br="$bare_r" -v bt="$bare_t" \
    -v hz="$ticks_per_s" -v s="$window_s" -v mw="$max_wakeups" -v mr="$max_cpu_ratio" 'BEGIN {
    gc = gr >= 0 ? gr / 1e6 / s : gt * 1000 / hz / s
    bc = br >= 0 ? br / 1e6 / s : bt * 1000 / hz / s
    source = gr >= 0 ? "scheduler" : "utime+stime"
    # Two windows that both cost nothing are alike.
    ratio = bc > 0 ? gc / bc : (gc > 0 ? 1e9 : 1)
    printf "%-30s %10s %10s %9s %12s\n", "", "brawlvex", "bare Qt", "ratio", "target"
    printf "%-30s %10.1f %10.1f %9s %12s  %s\n", "wake-ups per second", gw / s, bw / s, "",
           "at most " mw, (gw / s <= mw ? "ok" : "MISSED")
    printf "%-30s %10.3f %10.3f %9.2f %12s  %s\n", "CPU ms per second (" source ")", gc, bc, ratio,
           "at most " mr "x", (ratio <= mr ? "ok" : "MISSED")
    exit (gw / s <= mw && ratio <= mr) ? 0 : 1
}'
