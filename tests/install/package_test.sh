#!/usr/bin/env bash
# Builds the Debian package with CPack, then reads it back with dpkg-deb: its
# control fields, that it holds exactly the packaged files with the right
# owners, modes and times, and that its program is stripped.
#
#   package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
arch=$(dpkg --print-architecture)
version=$(project_version "$build")
[[ -n $version ]] || fail "no version in $build/CPackConfig.cmake"
deb=$work/brawlvex_${version}_$arch.deb
[[ -f $deb ]] || fail "no $(basename "$deb") in $work: $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
while read -r name value; do
    [[ $(field "$name") == "$value" ]] || fail "$name: is '$(field "$name")', not '$value'"
done <<FIELDS
Package brawlvex
Version $version
Architecture $arch
Section games
Priority optional
Maintainer Local build <nobody@local-build.invalid>
Recommends qt6-wayland, qt6-translations-l10n, fonts-noto-cjk
FIELDS
# No packager named a home page.
[[ -z $(field Homepage) ]] || fail "Homepage: is '$(field Homepage)', with none configured"
description=$(field Description)
[[ ${description%%$'\n'*} == "Fight five enemies with a stick figure" ]] ||
    fail "Description: the summary line is '${description%%$'\n'*}'"
[[ $description == *$'\n'* ]] || fail "Description: no long description"

# Depends: the narrow font by name, in the package that holds it on Debian 12
# or on 13 and later; and the libraries the program links, as worked out from
# the binary, in the packages that hold them on the building system (Debian 13
# renamed libqt6core6 to libqt6core6t64).
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
grep -qxF 'fonts-liberation-sans-narrow | fonts-liberation (<< 1:2)' <<<"$depends" ||
    fail "Depends: lacks the narrow font (it is '$(field Depends)')"
grep -qxF 'fonts-dejavu-core' <<<"$depends" || fail "Depends: lacks the menus' face (it is '$(field Depends)')"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
library_package() { dpkg-query -S "*/$multiarch/$1" | sed -n '1s/[:,].*//p'; }
expected_depends=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libc.so.6; do
    package=$(library_package "$library")
    [[ -n $package ]] || fail "no package on this system holds $library"
    expected_depends+=("$package")
done
depended=$(sed 's/ .*//' <<<"$depends")
# SDL for the gamepads, where the build has them.
if grep -qx 'BRAWLVEX_GAMEPAD:BOOL=OFF' "$build/CMakeCache.txt"; then
    ! grep -qx libsdl2-2.0-0 <<<"$depended" || fail "Depends: has libsdl2-2.0-0 in a build without gamepads"
else
    expected_depends+=(libsdl2-2.0-0)
fi
for package in "${expected_depends[@]}"; do
    grep -qx "$package" <<<"$depended" || fail "Depends: lacks $package (it is '$(field Depends)')"
done

# dpkg-deb --contents: "-rwxr-xr-x root/root 184672 2026-12-13 12:06 ./usr/games/brawlvex".
# Every time is SOURCE_DATE_EPOCH's, by default the last commit's; not the
# checkout's or the build's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "$0")" log -1 --format=%ct)}
commit_time=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
contents=$(TZ=UTC dpkg-deb --contents "$deb")
while read -r mode owner _ day time path; do
    [[ $owner == root/root ]] || fail "$path is owned by $owner"
    [[ "$day $time" == "$commit_time" ]] || fail "$path has the time $day $time, not $commit_time"
    case $path in
    ./usr/games/brawlvex) expected=-rwxr-xr-x ;;
    */) expected=drwxr-xr-x ;;
    *) expected=-rw-r--r-- ;;
    esac
    [[ $mode == "$expected" ]] || fail "$path has mode $mode, not $expected"
done <<<"$contents"

root=$work/root
dpkg-deb --extract "$deb" "$root"
expect_files packaged_files "$root"

# The changelog is NEWS in Debian's format, its newest entry this version's,
# which dpkg reads back.
changelog=$work/changelog
zcat "$root/usr/share/doc/brawlvex/changelog.gz" >"$changelog"
[[ $(head -n 1 "$changelog") == "brawlvex ($version) unstable; urgency=medium" ]] ||
    fail "the changelog does not start with the $version entry: $(head -n 1 "$changelog")"
[[ $(dpkg-parsechangelog -l "$changelog" -S Version 2>&1) == "$version" ]] ||
    fail "dpkg-parsechangelog reads $(dpkg-parsechangelog -l "$changelog" -S Version 2>&1)"

# The build's program carries its symbol table; the packaged one must not,
# nor any debug sections.
has_sections() { grep -qE ' \.(symtab|debug_[a-z]+) ' <<<"$(readelf --section-headers --wide "$1")"; }
has_sections "$build/windows/brawlvex" || fail "the build's program has no symbols to strip"
! has_sections "$root/usr/games/brawlvex" || fail "the packaged program is not stripped"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
