#!/usr/bin/env bash
# Whether the game's memory stays flat in long play: the seeded monkey
# (tests/e2e/a11y/monkey.py) plays the real game on its private Xvfb and
# accessibility bus, with real X input, its Restarts and its Help, About and
# message box openings, and reads the game's resident memory (VmRSS) every 100
# events. Before its first event it shows and closes a message box, Help and
# About once each, so that Qt's one-off cost of a first message box (about
# 1.5 MB) lies before the first reading, wherever the seed's play would first
# open one. A reading taken while a box or menu is open holds that window's
# buffer (about 0.5 MB), so the figure for N events is the median of the five
# readings up to N. Prints the figure for every 1,000 events, the ratio of the
# one for 20,000 to the one for 1,000 and its target (at most 1.01), and for
# comparison the ratio over the second half alone; exits 1 when the target is
# missed or the monkey fails. Not part of the test suite: the figures move with
# the machine.
#
#   bash bench/long_play.sh [path/to/brawlvex]
#
# Builds the game with the bench preset (Release) first unless a path is
# given. BRAWLVEX_MONKEY_SEED picks another run; the default seed is fixed so
# that runs on different builds play alike.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly first=1000 middle=10000 last=20000 step=1000 every=100 target=1.01
readonly seed=${BRAWLVEX_MONKEY_SEED:-11}

if (($# > 0)); then
    game=$(realpath "$1")
else
    bash scripts/deps.sh --tests >&2
    cmake --preset bench >&2
    cmake --build --preset bench -j "$(nproc)" --target brawlvex >&2
    game=$PWD/build/bench/windows/brawlvex
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/brawlvex-long-play.XXXXXX")

# Debian's interpreter, which has pyatspi and python-xlib.
if ! BRAWLVEX_EXECUTABLE=$game BRAWLVEX_E2E_OUTPUT_DIR=$work PYTHONDONTWRITEBYTECODE=1 \
    BRAWLVEX_MONKEY_SEED=$seed BRAWLVEX_MONKEY_EVENTS=$last BRAWLVEX_MONKEY_WARM_UP=1 BRAWLVEX_MONKEY_RSS_AT="$(seq -s , "$every" "$every" "$last")" \
    /usr/bin/python3 tests/e2e/a11y/monkey.py >"$work/monkey.txt" 2>&1; then
    cat "$work/monkey.txt" >&2
    echo "the monkey failed; nothing measured; logs in $work" >&2
    exit 1
fi

# The median of the five readings up to N events, in kB.
rss_at() {
    awk -v n="$1" -v every="$every" '$1 == "monkey:" && $2 == "VmRSS" && $4 > n - 5 * every && $4 <= n {
        print $6 }' "$work/monkey.txt" | sort -n | sed -n 3p
}
grep '^boxes opened' "$work/monkey.txt"
figures=()
for ((n = step; n <= last; n += step)); do figures+=("$(awk -v kb="$(rss_at "$n")" 'BEGIN { printf "%.1f", kb / 1024 }')"); done
echo "resident memory after each $step events, MB: ${figures[*]}"
awk -v a="$(rss_at "$first")" -v m="$(rss_at "$middle")" -v b="$(rss_at "$last")" -v first="$first" \
    -v middle="$middle" -v last="$last" -v target="$target" -v seed="$seed" 'BEGIN {
    r = b / a
    printf "resident memory after %d events: %.1f MB; after %d: %.1f MB; ratio %.3f (target at most %.2f)  %s\n",
        first, a / 1024, last, b / 1024, r, target, (r <= target ? "ok" : "MISSED")
    printf "from %d to %d events alone: ratio %.3f\n", middle, last, b / m
    printf "(the seeded monkey, seed %d, on a private Xvfb)\n", seed
    exit r <= target ? 0 : 1
}' && status=0 || status=$?
rm -rf "$work"
exit "$status"
