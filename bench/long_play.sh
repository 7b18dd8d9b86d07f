#!/usr/bin/env bash
# Whether the game's memory stays flat in long play: the seeded monkey
# (tests/e2e/a11y/monkey.py) plays the real game on its private Xvfb and
# accessibility bus, with real X input, its Restarts and its Help, About and
# message box openings, and prints the game's resident memory (VmRSS) after
# 1,000 and after 20,000 events. Prints both, their ratio and the target (at
# most 1.01); exits 1 when the target is missed or the monkey fails. Not part
# of the test suite: the figures move with the machine.
#
#   bash bench/long_play.sh [path/to/brawlvex]
#
# Builds the game with the bench preset (Release) first unless a path is
# given. BRAWLVEX_MONKEY_SEED picks another run; the default seed is fixed so
# that runs on different builds play alike.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly first=1000 last=20000 target=1.01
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
trap 'rm -rf "$work"' EXIT

# Debian's interpreter, which has pyatspi and python-xlib.
if ! BRAWLVEX_EXECUTABLE=$game BRAWLVEX_E2E_OUTPUT_DIR=$work PYTHONDONTWRITEBYTECODE=1 \
    BRAWLVEX_MONKEY_SEED=$seed BRAWLVEX_MONKEY_EVENTS=$last BRAWLVEX_MONKEY_RSS_AT=$first,$last \
    /usr/bin/python3 tests/e2e/a11y/monkey.py >"$work/monkey.txt" 2>&1; then
    cat "$work/monkey.txt" >&2
    echo "the monkey failed; nothing measured" >&2
    exit 1
fi

rss_after() { awk -v n="$1" '$1 == "monkey:" && $2 == "VmRSS" && $4 == n { print $6 }' "$work/monkey.txt"; }
grep '^boxes opened' "$work/monkey.txt"
awk -v a="$(rss_after "$first")" -v b="$(rss_after "$last")" -v first="$first" -v last="$last" \
    -v target="$target" -v seed="$seed" 'BEGIN {
    r = b / a
    printf "resident memory after %d events: %.1f MB; after %d: %.1f MB; ratio %.3f (target at most %.2f)  %s\n",
        first, a / 1024, last, b / 1024, r, target, (r <= target ? "ok" : "MISSED")
    printf "(the seeded monkey, seed %d, on a private Xvfb)\n", seed
    exit r <= target ? 0 : 1
}'
