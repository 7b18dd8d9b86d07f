#!/usr/bin/env bash
# Started where there is no display, the game says in one line on standard
# error what is missing and how to get it, and ends with status 1: no abort, no
# core file. A platform named on the command line still starts, and a platform
# plugin that is not there is still Qt's to report.
#
#   no_display_test.sh GAME
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c 0  # an abort must not leave a core file behind in the build tree
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the game with the display variables and the session type cleared, then
# the given NAME=VALUE settings, then the game's own arguments after "--".
run() {
    local settings=()
    while [[ $1 != -- ]]; do settings+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        timeout -s KILL 20 "$game" "$@" >"$work/out" 2>"$work/err"
}

# Wayland as a desktop session has it, with a runtime folder but no compositor.
wayland="QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$work"
# what | settings | arguments | the line's account of what is missing
cases=(
    "no display variables||| DISPLAY is not set; "
    "a display that does not answer|DISPLAY=:999|| no X server answers at DISPLAY=:999; "
    "X named on the command line|DISPLAY=:999|-platform xcb| no X server answers at DISPLAY=:999; "
    "Wayland, a socket named|$wayland WAYLAND_DISPLAY=none-here||\
 no Wayland compositor answers at WAYLAND_DISPLAY=none-here; "
    "Wayland, no socket named|$wayland|| WAYLAND_DISPLAY is not set; "
)
for entry in "${cases[@]}"; do
    IFS='|' read -r what settings arguments missing <<<"$entry"
    # shellcheck disable=SC2086  # the fields are lists of words
    run $settings -- $arguments
    status=$?
    lines=$(wc -l <"$work/err")
    line=$(head -n 1 "$work/err")
    [[ $status == 1 ]] || fail "$what: status $status, not 1"
    [[ $lines == 1 ]] || fail "$what: $lines lines on standard error, not one:"$'\n'"$(cat "$work/err")"
    [[ $line == "brawlvex: cannot open a window:$missing"* ]] ||
        fail "$what: the line does not say '$missing': $line"
    [[ $line == *"start the game from a desktop session, or set "* ]] ||
        fail "$what: the line does not say how to get a display: $line"
    [[ ! -s $work/out ]] || fail "$what: wrote to standard output"
    echo "$what: status $status: $line"
done

# The offscreen platform needs no display: the game starts and waits for the
# player until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 3 "$game" -platform offscreen >"$work/out" 2>"$work/err"
status=$?
[[ $status == 124 ]] || fail "-platform offscreen: ended by itself with status $status"
grep -q '^brawlvex:' "$work/err" && fail "-platform offscreen: $(cat "$work/err")"
echo "-platform offscreen: ran until stopped"

# A plugin that is missing is not a missing display: Qt's own account stays.
# Qt aborts then, as it always did; bash's own note of the abort is not wanted.
{ run QT_QPA_PLATFORM=brawlvex-none --; } 2>/dev/null
grep -q 'Could not find the Qt platform plugin "brawlvex-none"' "$work/err" ||
    fail "a missing plugin: Qt's account is gone: $(cat "$work/err")"
grep -q '^brawlvex:' "$work/err" && fail "a missing plugin reads as a missing display"
echo "a missing plugin: Qt's own account"

((failures == 0))
