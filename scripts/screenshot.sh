#!/usr/bin/env bash
# Pictures the game on a private X server, the name "Aria" entered and two
# attacks made.
#
#   bash scripts/screenshot.sh [--about NAME | --language LANGUAGE] [path/to/brawlvex]
#
# Plain, it saves the main window with its menu bar as docs/main-window.png,
# for the README. With --about NAME it also pictures the About window, and
# names both after NAME: docs/main-window-NAME.png and docs/about-NAME.png, as
# the pictures of each Debian release are. With --language (de, ja, zh_CN...)
# it plays in that language and pictures every window and box into
# build/screenshots/LANGUAGE/: the start-up window, the main window, each of
# its four menus open over it, Help, About, and the training box; a
# translator reviews them there.
#
# Without a path it builds the game with the default preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: $0 [--about NAME | --language LANGUAGE] [path/to/brawlvex]"
suffix= language=
case ${1-} in
--about) suffix=-${2:?$usage}; shift 2 ;;
--language) language=${2:?$usage}; shift 2 ;;
esac
if [[ -n $language ]]; then
    [[ -f translations/brawlvex_$language.ts ]] || { echo "no catalogue translations/brawlvex_$language.ts" >&2; exit 2; }
    # Japanese and Chinese in their face, as the package brings it.
    case $language in
    ja* | zh* | ko*)
        [[ -n $(fc-list ":lang=$(tr '[:upper:]_' '[:lower:]-' <<<"${language/ja_*/ja}")" family) ]] ||
            { echo "no face for $language: install fonts-noto-cjk (bash scripts/deps.sh --tests)" >&2; exit 1; } ;;
    esac
    # The game follows LANGUAGE before LANG, as the C library does.
    export LANG=C.UTF-8 LANGUAGE=$language LC_ALL= LC_MESSAGES=
    shots=build/screenshots/$language
else
    shots=docs
fi

cmake -S tests/e2e/grab -B build/screen-grab -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/screen-grab -j "$(nproc)" >/dev/null
grab=$PWD/build/screen-grab/screen_grab
mkdir -p "$shots"

# Saves the screen's part that covers the windows given.
picture() {
    local name=$1 window x y width height left=100000 top=100000 right=0 bottom=0
    shift
    for window in "$@"; do
        read -r x y width height < <(session_geometry "$window")
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + width > right)) && right=$((x + width))
        ((y + height > bottom)) && bottom=$((y + height))
    done
    "$grab" "$shots/$name.png" "$left" "$top" $((right - left)) $((bottom - top))
    echo "$shots/$name.png: $((right - left)) x $((bottom - top))"
}

# The access key of a menu or item in the language: the letter after "&" in
# its translation, as an X key name.
access_key() {
    local translation letter
    translation=$(grep -A1 -F "<source>$1</source>" "translations/brawlvex_$language.ts" | head -n 2 |
        sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p')
    letter=$(LC_ALL=C.UTF-8 sed 's/.*&amp;\(.\).*/\1/' <<<"$translation")
    # Lower case: an upper-case key name would come with Shift held.
    printf 'U%04X' "'${letter,,}"
}

# Until the main window is the game's only window shown again; then it takes
# the keyboard again, which with no window manager nothing gives back to it.
main_alone() {
    for _ in $(seq 100); do
        if (($(xdotool search --onlyvisible --pid "$SESSION_GAME_PID" | wc -l) <= 1)); then
            xdotool windowfocus --sync "$SESSION_MAIN"
            return 0
        fi
        sleep 0.1
    done
    session_fail "a window of the game stays open over the main window"
}

source tests/e2e/session.sh
exe=$(session_game "$@")
trap session_stop EXIT
session_start_server
[[ -z $language ]] || session_on_startup() { picture startup-window "$1"; }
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

if [[ -z $language ]]; then
    picture "main-window$suffix" "$SESSION_MAIN"
    [[ -n $suffix ]] || exit 0
    xdotool key alt+h a
    about=$(session_new_window "$SESSION_MAIN") || session_fail "no About window within 10 s"
    sleep 0.5  # mapped; let it paint
    picture "about$suffix" "$about"
    exit 0
fi

picture main-window "$SESSION_MAIN"
# Each menu open over the window; the Enemy menu with its Select Enemy submenu.
for menu in File Items Enemy Help; do
    key=$(access_key "$([[ $menu == Enemy ]] && echo 'E&amp;nemy' || echo "&amp;$menu")")
    xdotool key "alt+$key"
    popup=$(session_new_window "$SESSION_MAIN") || session_fail "the $menu menu did not open within 10 s"
    shown=("$popup")
    if [[ $menu == Enemy ]]; then
        xdotool key "$(access_key '&amp;Select Enemy')"
        shown+=("$(session_new_window "$SESSION_MAIN" "$popup")") || session_fail "no Select Enemy submenu within 10 s"
    fi
    sleep 0.5  # let it paint
    picture "menu-$(tr '[:upper:]' '[:lower:]' <<<"$menu")" "$SESSION_MAIN" "${shown[@]}"
    xdotool key Escape Escape
    main_alone
done

# Help and About, each through the Help menu, closed with Space on Back!.
for window in Help About; do
    xdotool key "alt+$(access_key '&amp;Help')"
    menu=$(session_new_window "$SESSION_MAIN") || session_fail "the Help menu did not open within 10 s"
    xdotool key "$(access_key "&amp;$window")"
    opened=$(session_new_window "$SESSION_MAIN" "$menu") || session_fail "no $window window within 10 s"
    sleep 0.5
    picture "$(tr '[:upper:]' '[:lower:]' <<<"$window")" "$opened"
    xdotool key space
    main_alone
done

# The training box: 50 clicks on Click to Train (near its top-left corner,
# which both of its looks cover) bring the first Skill Improvement.
read -r client_x client_y < <(session_main_client)
xdotool mousemove "$((client_x + $(session_px 600)))" "$((client_y + $(session_px 600)))"
for _ in $(seq 50); do xdotool click 1; sleep 0.05; done
box=$(session_new_window "$SESSION_MAIN") || session_fail "no Skill Improvement box within 10 s"
xdotool mousemove 1000 750
sleep 0.5
picture box "$SESSION_MAIN" "$box"
xdotool key Return
