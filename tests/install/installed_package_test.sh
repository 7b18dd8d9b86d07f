#!/usr/bin/env bash
# Installs the game's Debian package into a bare root of the release it was
# built on (scripts/distro.sh --bare), with apt-get as a player does, and starts
# it on a private X server: everything the game needs must come from the
# package's dependencies in that release's names. The X server and the tool
# that reads its windows come after the package, so they bring nothing to it.
#
#   installed_package_test.sh DEB
set -euo pipefail
source "$(dirname "$0")/common.sh"
deb=$(realpath "$1")
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8

apt-get install -y -q "$deb" >/tmp/install.log 2>&1 || { cat /tmp/install.log >&2; fail "apt-get install $(basename "$deb")"; }
[[ -x /usr/games/brawlvex ]] || fail "the package installed no /usr/games/brawlvex"
# The controls' face and the menus' came with it.
for face in "Liberation Sans Narrow" "DejaVu Sans"; do
    fc-list ":family=$face" | grep -q . || fail "no $face after installing the package"
done
apt-get install -y -q xvfb xauth x11-utils >/tmp/tools.log 2>&1 || { cat /tmp/tools.log >&2; fail "the test's X tools"; }

# Started as the launcher entry starts it, it shows the start-up window.
xvfb-run -a -s "-nolisten tcp -screen 0 1024x768x24" bash -c '
    /usr/games/brawlvex 2>/tmp/brawlvex.log & game=$!
    for ((tenths = 0; tenths < 300; ++tenths)); do
        if xwininfo -root -tree | grep -q "\"Information Center\""; then
            kill "$game"
            exit 0
        fi
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    cat /tmp/brawlvex.log >&2
    exit 1
' || fail "the installed game showed no start-up window within 30 s"
echo "$(basename "$deb"): installed with its dependencies alone into a bare root, and started"
