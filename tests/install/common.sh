# shellcheck shell=bash
# Sourced by the install and package tests.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file the game installs, under the prefix /usr, where the freedesktop.org
# specifications have desktops and software centres look: nothing else, and no
# test program. The Debian package has its program in /usr/games instead, and
# its lintian overrides.
installed_files() {
    cat <<'LIST'
usr/bin/brawlvex
usr/share/applications/org.brawlvex.Brawlvex.desktop
usr/share/doc/brawlvex/changelog.gz
usr/share/doc/brawlvex/copyright
usr/share/icons/hicolor/128x128/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/16x16/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/22x22/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/24x24/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/256x256/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/32x32/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/48x48/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/64x64/apps/org.brawlvex.Brawlvex.png
usr/share/icons/hicolor/scalable/apps/org.brawlvex.Brawlvex.svg
usr/share/man/man6/brawlvex.6.gz
usr/share/metainfo/org.brawlvex.Brawlvex.metainfo.xml
LIST
}
packaged_files() {
    installed_files | sed 's|^usr/bin/|usr/games/|'
    echo usr/share/lintian/overrides/brawlvex
}

# Fails unless the files under ROOT are exactly those that LISTER prints.
expect_files() {
    local lister=$1 root=$2 found
    found=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    diff -u <("$lister" | LC_ALL=C sort) <(echo "$found") >&2 ||
        fail "the files under $root are not the $lister (- missing, + extra)"
}

# Installs the build tree BUILD into ROOT with the prefix /usr, as a package does.
install_into() {
    local build=$1 root=$2
    rm -rf "$root"
    DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
}

# The value of KEY in a .desktop file's main group.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}
