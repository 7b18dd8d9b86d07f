#!/usr/bin/env bash
# What the game costs while nobody plays: the main window open on a private X
# server, settled for 2 s, then watched for 10 s. Prints the process's wake-ups
# (voluntary and involuntary context switches of all its threads) and CPU time
# per second, thread by thread, against the targets: at most 20 wake-ups and at
# most 1 ms of CPU per second. Exits 1 when a target is missed.
#
#   bash bench/idle.sh [path/to/brawlvex]
#
# Without a path it builds the game with the default preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly settle_s=2 window_s=10 max_wakeups=20 max_cpu_ms=1


source tests/e2e/session.sh
exe=$(session_game "$@")
trap session_stop EXIT
session_start_server
session_start_game "$exe" Aria
# The pointer is left over the start-up window's button, now inside the main
# window; move it off so no hover changes the picture.
xdotool mousemove 1000 750
sleep "$settle_s"

pid=$SESSION_GAME_PID
ticks_per_s=$(getconf CLK_TCK)

# One line per thread: "tid name switches run_ns" (run_ns -1 without schedstat).
threads() {
    local task tid name voluntary involuntary run
    for task in /proc/"$pid"/task/*; do
        tid=${task##*/}
        name=$(tr ' ' '_' 2>/dev/null <"$task/comm") || continue
        voluntary=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
        involuntary=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
        run=$(awk '{print $1}' "$task/schedstat" 2>/dev/null) || run=-1
        echo "$tid $name $((voluntary + involuntary)) ${run:--1}"
    done
}

# utime + stime of the whole process, in clock ticks; the command name in
# field 2 may hold blanks, so the fields are counted after its ")".
cpu_ticks() {
    local stat
    stat=$(<"/proc/$pid/stat")
    awk '{print $12 + $13}' <<<"${stat##*) }"
}

before_threads=$(threads)
before_ticks=$(cpu_ticks)
sleep "$window_s"
after_threads=$(threads)
after_ticks=$(cpu_ticks)
kill -0 "$pid" 2>/dev/null || { echo "the game ended during the measurement" >&2; exit 1; }

# Threads present at the end; one started during the window counts from zero.
changes=$(join -a 2 -e 0 -o auto <(sort <<<"$before_threads") <(sort <<<"$after_threads") |
    awk '{ printf "%s %s %d %s\n", $1, $5, $6 - $3, ($4 < 0 || $7 < 0) ? -1 : $7 - $4 }')
wakeups=$(awk '{ w += $3 } END { print w + 0 }' <<<"$changes")
run_ns=$(awk '{ if ($4 < 0) none = 1; r += $4 } END { print none ? -1 : r }' <<<"$changes")

echo "brawlvex idle, main window open, over ${window_s} s (pid $pid, display $DISPLAY):"
printf '  %-8s %-16s %9s %9s\n' thread name wake-ups on-cpu-ms
awk '{ printf "  %-8s %-16s %9d %9s\n", $1, $2, $3, $4 < 0 ? "-" : sprintf("%.2f", $4 / 1e6) }' <<<"$changes"

# utime+stime comes in clock ticks: at 100 Hz one tick is the whole budget of
# the 10 s, and utime and stime are each rounded down, so an idle 7 ms reads as
# 0, 1 or 2 ticks. The scheduler's own count (schedstat, in nanoseconds) judges
# the CPU time when the kernel keeps it; the ticks only when it does not.
awk -v w="$wakeups" -v t="$((after_ticks - before_ticks))" -v hz="$ticks_per_s" -v r="$run_ns" \
    -v s="$window_s" -v mw="$max_wakeups" -v mc="$max_cpu_ms" 'BEGIN {
    ws = w / s; ts = t * 1000 / hz / s; rs = r / 1e6 / s
    cs = r >= 0 ? rs : ts
    printf "wake-ups per second:              %7.1f  (target at most %d)  %s\n", ws, mw, (ws <= mw ? "ok" : "MISSED")
    if (r >= 0) printf "CPU ms per second (utime+stime):  %7.2f  (%d ticks of %.0f ms)\n", ts, t, 1000 / hz
    printf "CPU ms per second (%s %7.3f  (target at most %d)  %s\n", (r >= 0 ? "scheduler):   " : "utime+stime): "), cs, mc, (cs <= mc ? "ok" : "MISSED")
    exit (ws <= mw && cs <= mc) ? 0 : 1
}'
