#!/usr/bin/env bash
# Pictures the main window for the README: the game on a private X server, the
# name "Aria" entered and two attacks made, saved as docs/main-window.png (the
# window with its menu bar). With --about NAME it also pictures the About
# window, and names both after NAME: docs/main-window-NAME.png and
# docs/about-NAME.png, as the pictures of each Debian release are.
#
#   bash scripts/screenshot.sh [--about NAME] [path/to/brawlvex]
#
# Without a path it builds the game with the default preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

suffix=
if [[ ${1-} == --about ]]; then
    suffix=-${2:?usage: $0 [--about NAME] [path/to/brawlvex]}
    shift 2
fi

cmake -S tests/e2e/grab -B build/screen-grab -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/screen-grab -j "$(nproc)" >/dev/null
grab=$PWD/build/screen-grab/screen_grab

source tests/e2e/session.sh
exe=$(session_game "$@")
trap session_stop EXIT
session_start_server
session_start_game "$exe" Aria

read -r client_x client_y < <(session_main_client)
for _ in 1 2; do
    session_click "$client_x" "$client_y" 240 5880 1215 495   # Attack!
    sleep 0.3
done
# Away from the buttons, so that none shows the hover look; then let the level
# and skill polls tick.
xdotool mousemove 1000 750
sleep 1

read -r x y width height < <(session_geometry "$SESSION_MAIN")
mkdir -p docs
"$grab" "docs/main-window$suffix.png" "$x" "$y" "$width" "$height"
echo "docs/main-window$suffix.png: the main window, ${width} x ${height} at ($x, $y)"
[[ -n $suffix ]] || exit 0

xdotool key alt+h a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About$' | head -n 1) ||
    session_fail "no About window within 10 s"
sleep 0.5  # mapped; let it paint
read -r x y width height < <(session_geometry "$about")
"$grab" "docs/about$suffix.png" "$x" "$y" "$width" "$height"
echo "docs/about$suffix.png: About, ${width} x ${height} at ($x, $y)"
