#!/usr/bin/env bash
# The game against the cheapest Qt programs that do the same visible work
# (bench/bare_qt.cpp), side by side in one run on a private X server, with real
# X input from xdotool and CPU time and memory from /proc:
#
#   CPU per training click    the game's Command1 against a button that changes
#                             its size, caption and font and a label that counts
#   CPU and wake-ups per      the main window open against a window with no
#   idle second               timer at all, both watched over the same seconds
#   start-up                  from the process's start to its first window shown:
#                             the start-up window against a text box and a button
#   resident memory           the main window open against 40 labels, 5 buttons
#                             and a menu bar
#
# Prints each figure with its ratio and target (per click at most 1.3 times the
# bare program, idle CPU, start-up and memory at most 1.1 times, and no more
# idle wake-ups than the bare window), then the
# game's memory in long play against itself (bench/long_play.sh: after 20,000
# seeded monkey events at most 1.01 times what it was after 1,000); exits 1
# when a target is missed. Not part of the test suite: machines differ.
#
#   bash bench/compare.sh [path/to/brawlvex]
#
# Builds the bare programs, and the game unless a path is given, with the
# bench preset (Release) first.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly rounds=6 clicks_per_round=45 click_delay_ms=20 idle_s=10 startup_runs=11
# The game's training button, 200 x 133 or 133 x 67 pixels from 16,16 of the
# client area: a point inside both of its looks.
readonly click_x=76 click_y=46

bash scripts/deps.sh --tests >&2
cmake --preset bench >&2
cmake --build --preset bench -j "$(nproc)" --target brawlvex bare_qt first_window >&2
game=${1:+$(realpath "$1")}
game=${game:-$PWD/build/bench/windows/brawlvex}
bare=$PWD/build/bench/bench/bare_qt
first_window=$PWD/build/bench/bench/first_window

work=$(mktemp -d "${TMPDIR:-/tmp}/brawlvex-compare.XXXXXX")
pids=()
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on the first free display from :91 up, as the tests use,
# wide enough for the game's main window and a bare window beside it.
start_server() {
    local number tries
    for number in $(seq 91 139); do
        : >"$work/displayfd"
        Xvfb ":$number" -nolisten tcp -noreset -screen 0 1280x800x24 -dpi 96 -displayfd 3 \
            3>"$work/displayfd" 2>>"$work/xvfb.log" &
        local server=$!
        for ((tries = 0; tries < 100; tries++)); do
            if [[ -s $work/displayfd ]]; then
                pids+=("$server")
                export DISPLAY=":$number"
                return 0
            fi
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        kill "$server" 2>/dev/null || true
    done
    echo "no Xvfb could be started" >&2
    return 1
}

# Waits for a shown window with this exact title and prints its id. Polls
# without sleeping, so the moment it shows is known to a few milliseconds.
window_of() {
    local id deadline=$((SECONDS + 10))
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n $id ]]; do
        ((SECONDS < deadline)) || { echo "no window \"$1\" within 10 s" >&2; return 1; }
    done
    echo "$id"
}

# The top-left corner on the screen of a window's 556 x 448 client area, below
# any menu bar: "X Y".
client_of() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $((Y + HEIGHT - 448))"
}

# CPU time of all a process's threads so far, in nanoseconds (the scheduler's
# own count; utime and stime come in 10 ms ticks).
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n + 0 }'
}

rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

# Context switches of all of a process's threads so far: each is a wake-up.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# The game with a name entered, its main window open; sets GAME_PID.
start_game() {
    QT_QPA_PLATFORM=xcb "$game" >>"$work/game.log" 2>&1 &
    GAME_PID=$!
    pids+=("$GAME_PID")
    # shellcheck disable=SC2034  # all that getwindowgeometry --shell sets
    local startup X Y WIDTH HEIGHT WINDOW SCREEN
    startup=$(window_of "Information Center")
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$startup")"
    local x=$X y=$Y
    # The text box and the button, in the start-up window.
    xdotool mousemove $((x + 90)) $((y + 52)) click 1
    xdotool type --delay 20 Aria
    xdotool mousemove $((x + 96)) $((y + 100)) click 1
    GAME_MAIN=$(window_of Brawlvex)
    GAME_OPENED=$SECONDS
    xdotool mousemove 1000 750
    sleep 1
}

start_bare() {
    QT_QPA_PLATFORM=xcb "$bare" "$1" >>"$work/bare.log" 2>&1 &
    BARE_PID=$!
    pids+=("$BARE_PID")
    BARE_MAIN=$(window_of Bare)
    xdotool mousemove 1000 750
    sleep 1
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# CPU nanoseconds of one round of clicks on a window's training button.
click_round() {
    local pid=$1 window=$2 x y before
    read -r x y < <(client_of "$window")
    xdotool mousemove $((x + click_x)) $((y + click_y))
    sleep 0.3
    before=$(cpu_ns "$pid")
    xdotool click --repeat "$clicks_per_round" --delay "$click_delay_ms" 1
    sleep 0.3
    echo $(($(cpu_ns "$pid") - before))
}

restart_game() {
    xdotool key --window "$GAME_MAIN" alt+f
    sleep 0.2
    xdotool key r
    sleep 0.3
}

# Milliseconds from the process's start to its first window mapped, for the
# game and the bare program in turn, run after run: "GAME BARE" per line.
startup_runs_ms() {
    local run
    for ((run = 0; run < startup_runs; run++)); do
        echo "$(QT_QPA_PLATFORM=xcb "$first_window" "Information Center" "$game" 2>>"$work/startup.log")" \
            "$(QT_QPA_PLATFORM=xcb "$first_window" Bare "$bare" startup 2>>"$work/startup.log")"
        sleep 0.2
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_server

# Start-up first, while nothing else runs.
startup_runs_ms >"$work/startup.txt"
game_startup=$(awk '{ print $1 }' "$work/startup.txt" | median)
bare_startup=$(awk '{ print $2 }' "$work/startup.txt" | median)

start_game
start_bare click
# The two take turns, round by round, so that both meet the same disturbance;
# each side's median round counts, so one round that another process spoils
# does not.
for ((round = 0; round < rounds; round++)); do
    click_round "$GAME_PID" "$GAME_MAIN" >>"$work/game_clicks"
    restart_game  # the count starts again, so that no training box opens
    click_round "$BARE_PID" "$BARE_MAIN" >>"$work/bare_clicks"
done
game_click=$(($(median <"$work/game_clicks") / clicks_per_round))
bare_click=$(($(median <"$work/bare_clicks") / clicks_per_round))
stop "$BARE_PID"

# Both idle over the same seconds. Qt's pixmap cache, which holds the window
# icon and the enemy pictures, trims itself once, 30 s after its first
# picture, and then has no timer left: the game's one wake-up in its first
# minutes, Qt's and not the game's (docs/performance.md). The idle seconds
# begin after it, so that they show what the game itself wakes for.
start_bare idle
xdotool mousemove 1000 750
sleep "$((GAME_OPENED + 35 - SECONDS > 2 ? GAME_OPENED + 35 - SECONDS : 2))"
game_before=$(cpu_ns "$GAME_PID") bare_before=$(cpu_ns "$BARE_PID")
game_switches=$(switches "$GAME_PID") bare_switches=$(switches "$BARE_PID")
sleep "$idle_s"
game_idle=$((($(cpu_ns "$GAME_PID") - game_before) / idle_s))
bare_idle=$((($(cpu_ns "$BARE_PID") - bare_before) / idle_s))
game_wakeups=$(($(switches "$GAME_PID") - game_switches))
bare_wakeups=$(($(switches "$BARE_PID") - bare_switches))
stop "$BARE_PID"

start_bare memory
game_rss=$(rss_kb "$GAME_PID") bare_rss=$(rss_kb "$BARE_PID")
kill -0 "$GAME_PID" || { echo "the game ended during the run" >&2; exit 1; }

awk -v gc="$game_click" -v bc="$bare_click" -v gi="$game_idle" -v bi="$bare_idle" \
    -v gw="$game_wakeups" -v bw="$bare_wakeups" \
    -v gs="$game_startup" -v bs="$bare_startup" -v gm="$game_rss" -v bm="$bare_rss" \
    -v rounds="$rounds" -v clicks="$clicks_per_round" -v idle="$idle_s" -v runs="$startup_runs" 'BEGIN {
    printf "%-34s %10s %10s %7s %8s\n", "", "brawlvex", "bare Qt", "ratio", "target"
    missed = 0
    row("CPU ms per training click", gc / 1e6, bc / 1e6, 1.3, "%10.3f")
    row("CPU ms per idle second", gi / 1e6, bi / 1e6, 1.1, "%10.3f")
    row("wake-ups per idle second", gw / idle, bw / idle, 1, "%10.1f")
    row("ms to the first window shown", gs, bs, 1.1, "%10.1f")
    row("resident memory, MB", gm / 1024, bm / 1024, 1.1, "%10.1f")
    printf "(the median of %d rounds of %d clicks %d ms apart; idle over %d s; start-up the median of %d runs)\n", rounds, clicks, 20, idle, runs
    exit missed
}
function row(what, g, b, target, f,    r) {
    r = b > 0 ? g / b : (g > 0 ? 1e9 : 1)  # two that cost nothing are alike
    printf "%-34s " f " " f " %7.2f %6.1fx  %s\n", what, g, b, r, target, (r <= target ? "ok" : "MISSED")
    if (r > target) missed = 1
}' && missed=0 || missed=1
stop "$GAME_PID"

bash bench/long_play.sh "$game" || missed=1
exit "$missed"
