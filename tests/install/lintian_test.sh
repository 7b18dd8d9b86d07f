#!/usr/bin/env bash
# Runs Debian's package checker on the package that package_test.sh built, with
# every tag down to the pedantic ones shown: any tag fails, except those that
# the package's own overrides file names with a reason.
#
#   lintian_test.sh PACKAGE_WORK_DIR
set -euo pipefail
work=$1
source "$(dirname "$0")/common.sh"

deb=$(echo "$work"/brawlvex_*.deb)
[[ -f $deb ]] || fail "no package in $work"
tags=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$deb" 2>&1 |
    grep -v '^running with root privileges is not recommended!$' || true)

# The lintian of Debian 13 and later runs appstreamcli validate-tree too,
# whose warnings fail its check, and AppStream 1.0 and later warn of a metainfo
# without a home page. The project has no web address of its own, and names a
# home page only when a packager gives one (BRAWLVEX_HOMEPAGE), so this one tag
# is expected where no home page was named and where that warning alone is
# behind it: appstreamcli is asked here as lintian asks it. Any other problem
# of the metainfo fails, here and in appstream_validate's tests.
appstream_tag='W: brawlvex: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
if grep -qxF "$appstream_tag" <<<"$tags"; then
    tree=$work/lintian-tree
    rm -rf "$tree"
    dpkg-deb -x "$deb" "$tree"
    ! grep -q '<url type="homepage">' "$tree/usr/share/metainfo/org.brawlvex.Brawlvex.metainfo.xml" ||
        { echo "$tags" >&2; fail "lintian's appstreamcli fails the metainfo, which names a home page"; }
    report=$(appstreamcli validate-tree --no-net --no-color "$tree" 2>&1 || true)
    problems=$(sed -n 's/^ *\([EW]\): [^ ]* /\1: /p' <<<"$report")
    [[ $problems == "W: url-homepage-missing" ]] ||
        { echo "$report" >&2; fail "lintian's appstreamcli fails the metainfo for more than the home page it lacks"; }
    echo "lintian: appstream-metadata-validation-failed, for the home page that no packager named"
    tags=$(grep -vxF "$appstream_tag" <<<"$tags" || true)
fi
[[ -z $tags ]] || { echo "$tags" >&2; fail "lintian reports on $(basename "$deb")"; }

# Each override is there for a reason: a comment right above it.
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/brawlvex)
awk '/^brawlvex: / && previous !~ /^#/ { print; bad = 1 } { previous = $0 } END { exit bad }' <<<"$overrides" >&2 ||
    fail "an override above has no reason written above it"
echo "lintian: no tag but the overrides:"
echo "$overrides"
