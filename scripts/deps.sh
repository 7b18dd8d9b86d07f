#!/usr/bin/env bash
# Installs what building, packaging and playing the game need, on Debian 12;
# with --tests, also what the tests need. Does nothing when everything is
# already there.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev
    fonts-liberation
    dpkg-dev              # dpkg-shlibdeps, for the package's library dependencies
    file                  # CPack's package step reads the binaries' kind with it
    git                   # the last commit's time, which the package's files carry
    gettext               # msgfmt writes the translations into the launcher entry and the metainfo
)

test_packages=(
    libgtest-dev
    xvfb xdotool
    openbox               # a window manager for the real-program tests and the monkey, as players have one
    desktop-file-utils    # desktop-file-validate
    appstream             # appstreamcli validate
    appstream-compose     # appstreamcli compose, as software centres are filled
    libglib2.0-bin        # gio launch, to start the game from its launcher entry
    x11-utils             # xprop, to read the window's WM_CLASS
    xauth                 # xvfb-run
    dbus-daemon           # a private session bus for the accessibility tests
    at-spi2-core          # the accessibility bus and its registry
    python3-pyatspi       # the accessibility tests' client
    python3-xlib          # real input and the window list for the monkey
    weston                # a headless Wayland compositor for the native Wayland test
    qt6-wayland           # Qt's Wayland platform plugin, for the same test and a start without a compositor
    qt6ct                 # a desktop's dark colour scheme, for the real-program test
    libxcb1-dev           # bench/first_window waits for a window on the X server
    libbenchmark-dev      # the rules' micro-benchmarks (bench preset)
    lintian               # Debian's checker, run on the package
    reuse                 # reuse lint, the licence of every file
    diffoscope-minimal    # names what differs when two package builds do
    devscripts            # hardening-check, on the program built with Fedora's and Arch's flags
)

case "${1-}" in
    "") ;;
    --tests) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
