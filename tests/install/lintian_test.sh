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
[[ -z $tags ]] || { echo "$tags" >&2; fail "lintian reports on $(basename "$deb")"; }

# Each override is there for a reason: a comment right above it.
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/brawlvex)
awk '/^brawlvex: / && previous !~ /^#/ { print; bad = 1 } { previous = $0 } END { exit bad }' <<<"$overrides" >&2 ||
    fail "an override above has no reason written above it"
echo "lintian: no tag but the overrides:"
echo "$overrides"
