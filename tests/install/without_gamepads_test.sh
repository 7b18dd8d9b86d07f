#!/usr/bin/env bash
# Builds the game with -D BRAWLVEX_GAMEPAD=OFF and reads the program: a game
# built without the pads has no trace of SDL, neither a library it needs, nor
# a symbol, nor the library's name to load at run time. The game of the main
# build, with the pads, shows the same reading finding SDL's name, so that the
# reading itself is known to work.
#
#   without_gamepads_test.sh SOURCE_DIR WORK_DIR GAME_WITH_PADS|-
set -euo pipefail
source_dir=$1 work=$2 with_pads=$3
source "$(dirname "$0")/common.sh"
rm -rf "$work" "$work.log"

# Every trace of SDL that a program can carry, one per line.
sdl_traces() {
    {
        readelf -d "$1" | grep NEEDED || true
        nm -C "$1" 2>/dev/null || true
        nm -D -C "$1" || true
        strings -a "$1"
    } | grep -i 'sdl' || true
}

if [[ $with_pads != - ]]; then
    [[ -n $(sdl_traces "$with_pads") ]] || fail "no trace of SDL found in the game built with the pads"
fi

cmake -S "$source_dir" -B "$work" -D BRAWLVEX_GAMEPAD=OFF -D BUILD_TESTING=OFF >"$work.log" 2>&1 ||
    { cat "$work.log" >&2; fail "configure with BRAWLVEX_GAMEPAD=OFF"; }
cmake --build "$work" -j "$(nproc)" --target brawlvex >>"$work.log" 2>&1 ||
    { cat "$work.log" >&2; fail "build with BRAWLVEX_GAMEPAD=OFF"; }
traces=$(sdl_traces "$work/windows/brawlvex")
[[ -z $traces ]] || fail "the game built without the pads still carries SDL: $(head -n 5 <<<"$traces")"
echo "without the pads: no library, symbol or name of SDL in the game"
