# shellcheck shell=bash
# Sourced by the install and package tests.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file the game installs, under the prefix /usr, where the freedesktop.org
# specifications have desktops and software centres look: nothing else, and no
# test program. The release history goes to the documentation folder; the
# Debian-format changelog and copyright file are the Debian package's alone.
installed_files() {
    cat <<'LIST'
usr/bin/brawlvex
usr/share/applications/org.brawlvex.Brawlvex.desktop
usr/share/doc/brawlvex/NEWS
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
# The Debian package has its program in /usr/games instead, NEWS as its
# changelog, the copyright file and its lintian overrides.
packaged_files() {
    installed_files | sed 's|^usr/bin/|usr/games/|; /doc\/brawlvex\/NEWS$/d'
    echo usr/share/doc/brawlvex/changelog.gz
    echo usr/share/doc/brawlvex/copyright
    echo usr/share/lintian/overrides/brawlvex
}

# The version that the build tree BUILD_DIR was configured with: the one in
# project(VERSION).
project_version() {
    sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"
}

# Builds the Debian package of the sources in SOURCE_DIR as a packager does:
# the package preset, with GoogleTest hidden from CMake, a log in LOG, the
# package in DEB_DIR. Prints the package's path.
build_deb() {
    local source_dir=$1 log=$2 deb_dir=$3
    (
        cd "$source_dir"
        cmake --preset package -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$log" 2>&1
        cmake --build --preset package -j "$(nproc)" >>"$log" 2>&1
        cpack --preset package -B "$deb_dir" >>"$log" 2>&1
    ) || { tail -n 30 "$log" >&2; fail "the package build in $source_dir (log: $log)"; }
    local debs=("$deb_dir"/brawlvex_*.deb)
    [[ -f ${debs[0]} ]] || fail "no package in $deb_dir"
    echo "${debs[0]}"
}

# Fails unless the two packages are byte for byte the same; diffoscope names
# what differs.
expect_same_packages() {
    local first=$1 second=$2 what=$3
    if ! cmp "$first" "$second"; then
        diffoscope "$first" "$second" >&2 || true
        fail "$what differ"
    fi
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

# Runs `appstreamcli COMMAND ARGUMENT...` (validate or validate-tree) without
# the network and fails on any issue above the pedantic notes, which it shows:
# the metainfo must validate cleanly with the AppStream of every release. The
# validators differ from each other, and two checks are lowered to notes, each
# only where the validator has it and each for the one reason that makes it
# hold of this metainfo:
# - url-homepage-missing, a warning from AppStream 1.0 on (Debian 13 and
#   later): the project has no web address of its own, so the metainfo names a
#   home page only when a packager gives one (BRAWLVEX_HOMEPAGE). AppStream
#   lets this check be lowered for a component that has no home page.
# - unknown-tag, an info from AppStream 0.16 (Debian 12), which does not know
#   the <developer> block of AppStream 1.0 that the metainfo carries: lowered,
#   it still fails here when it names any other tag, and AppStream 1.0 and
#   later check every tag at full strength on the other releases.
appstream_validate() {
    local command=$1 version log status=0
    shift
    version=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
    [[ -n $version ]] || { echo "cannot read appstreamcli's version: $(appstreamcli --version)" >&2; return 1; }
    local options=(--no-net --strict --pedantic --no-color)
    if ((version >= 1)); then
        options+=(--override=url-homepage-missing=pedantic)
    else
        options+=(--override=unknown-tag=pedantic)
    fi
    log=$(appstreamcli "$command" "${options[@]}" "$@" 2>&1) || status=$?
    echo "$log"
    ((status == 0)) || return "$status"
    if grep -E ' unknown-tag ' <<<"$log" | grep -vE ' unknown-tag developer$' >&2; then
        echo "unknown tags above, besides AppStream 1.0's <developer>" >&2
        return 1
    fi
}
