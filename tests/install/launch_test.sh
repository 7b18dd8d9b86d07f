#!/usr/bin/env bash
# Starts the installed game from its installed launcher entry, as a desktop
# does (GLib's launcher), on a private X server, and checks that the window
# that opens belongs to the installed program and carries the WM_CLASS that the
# entry's StartupWMClass promises, so that a desktop ties the window to its
# launcher.
#
#   launch_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [[ $1 != --on-display ]]; then
    build=$1 work=$2
    install_into "$build" "$work/root"
    # xvfb-run -a picks a free display, and takes the server down at the end.
    exec xvfb-run -a -s "-nolisten tcp -screen 0 1024x768x24" bash "$0" --on-display "$work/root"
fi
root=$2

desktop=$root/usr/share/applications/org.brawlvex.Brawlvex.desktop
game_pid=
trap '[[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null; true' EXIT
# The X server's own platform, whatever the caller's environment asks Qt for; no
# session bus, which GLib would otherwise start for the launch and leave behind.
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: PATH=$root/usr/bin:$PATH gio launch "$desktop"

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Information Center$' | head -n 1) ||
    fail "no start-up window within 20 s of launching $desktop"
game_pid=$(xdotool getwindowpid "$window")
[[ $(readlink "/proc/$game_pid/exe") == "$root/usr/bin/brawlvex" ]] ||
    fail "the window belongs to $(readlink "/proc/$game_pid/exe"), not the installed program"

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
startup_wm_class=$(desktop_value "$desktop" StartupWMClass)
[[ -n $wm_class && $wm_class == "$startup_wm_class" ]] ||
    fail "the window's WM_CLASS class is '$wm_class'; the entry's StartupWMClass is '$startup_wm_class'"
echo "launched from the entry: window $window, WM_CLASS class '$wm_class'"
