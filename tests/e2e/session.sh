# shellcheck shell=bash
# Sourced by scripts/screenshot.sh and bench/idle.sh: a private Xvfb with no
# window manager, the game on it, a name entered and the main window open.
#
#   session_game [EXE]               prints EXE's full path, or builds the game and prints its path
#   session_start_server             DISPLAY is exported; SESSION_DIR holds the logs
#   session_start_game EXE NAME      SESSION_GAME_PID, SESSION_STARTUP, SESSION_MAIN (window ids)
#   session_new_window [ID...]       prints the id of a shown window of the game not among those given
#   session_on_startup ID            when the caller defines it, runs once the start-up window shows
#   session_geometry WINDOW          prints "X Y WIDTH HEIGHT"
#   session_stop                     ends the game and the server (use: trap session_stop EXIT)

# The game at the path given, or built with the default preset (what it needs
# installed first).
session_game() {
    bash scripts/deps.sh >&2
    if (($# > 0)); then
        realpath "$1"
        return
    fi
    cmake --preset default >&2
    cmake --build --preset default -j "$(nproc)" --target brawlvex >&2
    echo "$PWD/build/default/windows/brawlvex"
}

# The game is laid out in twips, 15 to a pixel at 96 dpi.
session_px() { echo $((($1 * 2 + 15) / 30)); }

session_fail() {
    echo "$*" >&2
    SESSION_KEEP_LOGS=1
    [[ -n ${SESSION_DIR:-} ]] && echo "logs: $SESSION_DIR" >&2
    return 1
}

# Given -displayfd and no display, Xvfb takes the first free display itself and
# writes its number once it accepts connections; it exits if it cannot start.
# -noreset: by default the server resets when its last client leaves and drops
# a client that connected meanwhile.
session_start_server() {
    command -v Xvfb >/dev/null || session_fail "Xvfb is missing (scripts/deps.sh installs it)" || return
    command -v xdotool >/dev/null || session_fail "xdotool is missing (scripts/deps.sh installs it)" || return
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/brawlvex-session.XXXXXX")
    mkfifo "$SESSION_DIR/display"
    Xvfb -nolisten tcp -noreset -screen 0 1024x768x24 -dpi 96 -displayfd 3 \
        3>"$SESSION_DIR/display" 2>>"$SESSION_DIR/xvfb.log" &
    SESSION_SERVER_PID=$!
    local number=
    read -r -t 10 number <"$SESSION_DIR/display" || true
    [[ -n $number ]] || session_fail "Xvfb did not start within 10 s" || return
    export DISPLAY=":$number"
}

session_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Clicks the centre of a control of a client area: origin x y, then the
# control's left top width height in twips.
session_click() {
    local x=$(($1 + $(session_px $(($3 + $5 / 2))))) y=$(($2 + $(session_px $(($4 + $6 / 2)))))
    xdotool mousemove "$x" "$y" click 1
}

# The first window of the game that is shown and is none of those given (the
# game's windows are found by its process, not by their titles, which are in
# the player's language); waits up to 10 s for one.
session_new_window() {
    local window known
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --pid "$SESSION_GAME_PID" 2>/dev/null); do
            for known in "$@"; do [[ $window == "$known" ]] && continue 2; done
            echo "$window"
            return 0
        done
        sleep 0.1
    done
    return 1
}

session_start_game() {
    local exe=$1 name=$2 startup
    QT_QPA_PLATFORM=xcb "$exe" >>"$SESSION_DIR/brawlvex.log" 2>&1 &
    SESSION_GAME_PID=$!
    startup=$(session_new_window) || session_fail "no start-up window within 10 s" || return
    SESSION_STARTUP=$startup
    sleep 0.5  # the window is mapped; let it paint before the input comes
    ! declare -F session_on_startup >/dev/null || session_on_startup "$startup"
    local startup_x startup_y
    startup_x=$(session_px 3945) startup_y=$(session_px 3000)
    session_click "$startup_x" "$startup_y" 360 600 2055 375    # txtUser
    xdotool type --delay 30 "$name"
    session_click "$startup_x" "$startup_y" 240 1320 2415 375   # On To The Game!
    SESSION_MAIN=$(session_new_window "$startup") || session_fail "no main window within 10 s" || return
}

# The main window's client area lies below its menu bar: its top-left corner on
# the screen, "X Y".
session_main_client() {
    local x y width height
    read -r x y width height < <(session_geometry "$SESSION_MAIN")
    echo "$x $((y + height - $(session_px 6720)))"
}

session_stop() {
    if [[ -n ${SESSION_GAME_PID:-} ]]; then
        kill "$SESSION_GAME_PID" 2>/dev/null || true
        wait "$SESSION_GAME_PID" 2>/dev/null || true
        unset SESSION_GAME_PID
    fi
    if [[ -n ${SESSION_SERVER_PID:-} ]]; then
        kill "$SESSION_SERVER_PID" 2>/dev/null || true
        wait "$SESSION_SERVER_PID" 2>/dev/null || true
        unset SESSION_SERVER_PID
    fi
    [[ -n ${SESSION_DIR:-} && ${SESSION_KEEP_LOGS:-0} == 0 ]] && rm -rf "$SESSION_DIR"
    return 0
}
