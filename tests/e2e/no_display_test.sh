#!/usr/bin/env bash
# Started where there is no display, or where Qt's platform cannot start, the
# game says in one line on standard error what is missing and how to get it,
# and ends with status 1: no abort, no core file. A platform named on the
# command line still starts, and on a Wayland desktop without Qt's Wayland
# plugin the game starts on XWayland without a word.
#
#   no_display_test.sh GAME QT_PLUGIN_FOLDER
set -uo pipefail
game=$(realpath "$1")
qt_plugins=$2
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

# Exactly one line on standard error that starts as `expected` does, status 1
# (an abort is 134), and nothing on standard output.
expect_one_line() {
    local what=$1 status=$2 expected=$3
    local lines line
    lines=$(wc -l <"$work/err")
    line=$(head -n 1 "$work/err")
    [[ $status == 1 ]] || fail "$what: status $status, not 1"
    [[ $lines == 1 ]] || fail "$what: $lines lines on standard error, not one:"$'\n'"$(cat "$work/err")"
    [[ $line == "$expected"* ]] || fail "$what: the line does not say '$expected': $line"
    [[ ! -s $work/out ]] || fail "$what: wrote to standard output"
    echo "$what: status $status: $line"
}

# Platforms that Qt has, or has a plugin for, but that cannot start here: a
# name it does not know, and the framebuffer and KMS platforms without their
# devices. The line names the platform and the ones that are installed.
installed="the installed ones are: eglfs, linuxfb, minimal, minimalegl, offscreen, vkkhrdisplay, vnc,"
# what | platform | the line's start
platform_cases=(
    "an unknown platform|brawlvex-none|brawlvex: cannot open a window: Qt's \"brawlvex-none\" platform is not installed; $installed"
    "eglfs without a DRM device|eglfs|brawlvex: cannot open a window: Qt's \"eglfs\" platform failed to start ("
    "linuxfb without a framebuffer|linuxfb|brawlvex: cannot open a window: Qt's \"linuxfb\" platform found no screen; $installed"
)
for entry in "${platform_cases[@]}"; do
    IFS='|' read -r what platform expected <<<"$entry"
    run "QT_QPA_PLATFORM=$platform" "XDG_RUNTIME_DIR=$work" -- 2>/dev/null
    status=$?
    expect_one_line "$what" "$status" "$expected"
    [[ $expected == *"$installed" ]] || grep -q "$installed" "$work/err" || fail "$what: the installed platforms are not named"
done

# A Wayland desktop without Qt's Wayland plugin: a copy of the game beside a
# qt.conf whose plugin folder lacks the Wayland platforms and has all else.
hidden=$work/hidden
mkdir -p "$hidden/plugins/platforms" "$work/run"
chmod 700 "$work/run"
cp "$game" "$hidden/brawlvex"
for folder in "$qt_plugins"/*; do
    [[ $(basename "$folder") == platforms ]] || ln -s "$folder" "$hidden/plugins/"
done
for plugin in "$qt_plugins"/platforms/*; do
    [[ $(basename "$plugin") == *wayland* ]] || ln -s "$plugin" "$hidden/plugins/platforms/"
done
printf '[Paths]\nPlugins = %s\n' "$hidden/plugins" >"$hidden/qt.conf"

pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
# A private headless weston; it is ready once its socket is there.
XDG_RUNTIME_DIR=$work/run weston --backend=headless-backend.so --no-config --idle-time=0 \
    --socket=brawlvex-test >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -S $work/run/brawlvex-test ]] && break; sleep 0.05; done
[[ -S $work/run/brawlvex-test ]] || fail "weston did not start: $(cat "$work/weston.log")"

without_plugin=(XDG_RUNTIME_DIR="$work/run")
missing_plugin="brawlvex: cannot open a window: Qt's Wayland platform plugin \"wayland\" is not installed; install it (on Debian, the package qt6-wayland)"
# what | settings
wayland_cases=(
    "Wayland asked for, no plugin, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none-here"
    "Wayland asked for, no plugin, a compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=brawlvex-test"
    "a Wayland session, no plugin, no X server|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=brawlvex-test"
    "a compositor, no plugin, no X server|WAYLAND_DISPLAY=brawlvex-test"
)
game=$hidden/brawlvex
for entry in "${wayland_cases[@]}"; do
    IFS='|' read -r what settings <<<"$entry"
    # shellcheck disable=SC2086  # the field is a list of words
    run "${without_plugin[@]}" $settings -- 2>/dev/null
    status=$?
    expect_one_line "$what" "$status" "$missing_plugin"
done

# With XWayland, here an Xvfb beside the compositor, the game starts on X11
# and says nothing: its start-up window is mapped, and standard error is empty.
Xvfb -displayfd 1 -nolisten tcp -noreset >"$work/xvfb.display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/xvfb.display ]] && break; sleep 0.05; done
display=:$(head -n 1 "$work/xvfb.display")
env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=brawlvex-test \
    XDG_RUNTIME_DIR="$work/run" "$game" >"$work/out" 2>"$work/err" &
pids+=($!)
if DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Information Center$' >/dev/null; then
    [[ ! -s $work/err ]] || fail "XWayland, no plugin: the game said: $(cat "$work/err")"
    echo "XWayland, no plugin: started on X11, nothing printed"
else
    fail "XWayland, no plugin: no start-up window within 30 s: $(cat "$work/err")"
fi

((failures == 0))
