#!/usr/bin/env bash
# Installs what building, packaging and playing the game need, on Debian 12,
# 13 or unstable; with --tests, also what the tests need, and with --clang the
# release's Clang. Does nothing when everything is already there.
set -euo pipefail

# The release decides a few package names. Unstable and testing both call
# themselves after the next release, with "/sid" in debian_version.
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME-}")
[[ $(cat /etc/debian_version 2>/dev/null) == */sid ]] && release=sid
case $release in
    # Liberation Sans Narrow, every control's face: in Liberation 1's package
    # on Debian 12; Debian 13 ships Liberation 2, which has no Narrow face, and
    # the Narrow face in a package of its own.
    bookworm) narrow_font=fonts-liberation ;;
    trixie | sid) narrow_font=fonts-liberation-sans-narrow ;;
    *) echo "deps.sh: unknown release '${release:-none}': Brawlvex knows Debian 12 (bookworm), 13 (trixie) and unstable (sid)" >&2; exit 1 ;;
esac

packages=(
    g++ cmake make pkg-config
    qt6-base-dev
    qt6-tools-dev         # Qt6LinguistTools for CMake: lupdate and lrelease make the game's catalogues
    qt6-l10n-tools        # lupdate and lrelease themselves
    libsdl2-dev           # gamepads, through SDL's game-controller API (BRAWLVEX_GAMEPAD)
    libfontconfig-dev     # the files of the game's face, whose line metrics the game sets
    fonts-dejavu-core     # the desktop's default face, which the menus use, as on Debian's desktops
    "$narrow_font"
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
    librsvg2-common       # the SVG loader with which compose reads the scalable icon on Debian 13 (a recommendation)
    libglib2.0-bin        # gio launch, to start the game from its launcher entry
    x11-utils             # xprop, to read the window's WM_CLASS
    xauth                 # xvfb-run
    dbus-daemon           # a private session bus for the accessibility tests
    at-spi2-core          # the accessibility bus and its registry
    python3-pyatspi       # the accessibility tests' client
    orca                  # the screen reader a blind player hears the game through
    speech-dispatcher     # Orca's speech, which the screen-reader test sends to no sound device
    speech-dispatcher-espeak-ng  # the voice it speaks with
    python3-xlib          # real input and the window list for the monkey
    weston                # a headless Wayland compositor for the native Wayland test
    qt6-wayland           # Qt's Wayland platform plugin, for the same test and a start without a compositor
    qt6ct                 # a desktop's dark colour scheme, for the real-program test
    libxcb1-dev           # bench/first_window waits for a window on the X server
    libbenchmark-dev      # the rules' micro-benchmarks (bench preset)
    lintian               # Debian's checker, run on the package
    reuse                 # reuse lint, the licence of every file
    qt6-translations-l10n # Qt's own texts (OK, Undo, Copy...) in the player's language
    fonts-noto-cjk        # the Japanese and Chinese faces the game draws those languages in (the package recommends it)
    locales               # locale-gen, for the desktops' locales the translation tests run under
    python3               # the catalogue tests
    diffoscope-minimal    # names what differs when two package builds do
    devscripts            # hardening-check, on the program built with Fedora's and Arch's flags
    debootstrap           # the other releases' roots (scripts/distro.sh)
)

# The locales the translation tests start the game under, generated as a
# German or Japanese desktop has them.
test_locales=(de_DE.UTF-8 ja_JP.UTF-8)

tests=0
for option in "$@"; do
    case $option in
    --tests) packages+=("${test_packages[@]}"); tests=1 ;;
    --clang) packages+=(clang) ;;  # the release's own Clang, for the clang stage
    *) echo "usage: $0 [--tests] [--clang]" >&2; exit 2 ;;
    esac
done

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# Uncomments the locales in /etc/locale.gen and runs locale-gen, as
# dpkg-reconfigure locales does; only where one is missing.
generate_locales() {
    local missing_locales=() wanted
    for wanted in "${test_locales[@]}"; do
        locale -a 2>/dev/null | grep -qix "${wanted/UTF-8/utf8}" || missing_locales+=("$wanted")
    done
    ((${#missing_locales[@]} == 0)) && return 0
    for wanted in "${missing_locales[@]}"; do
        "${sudo[@]}" sed -i "s/^# *\(${wanted} UTF-8\)/\1/" /etc/locale.gen
        grep -q "^${wanted} UTF-8" /etc/locale.gen || echo "${wanted} UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
((tests == 0)) || generate_locales
