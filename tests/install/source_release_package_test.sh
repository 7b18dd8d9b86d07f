#!/usr/bin/env bash
# Builds the Debian package twice, as a packager does: from the clone that
# source_release_test.sh made the tarball in, and from that tarball unpacked
# in a folder outside any git repository, at another time in another time
# zone. The two packages must be the same bytes: the tarball's build takes its
# file times from the release stamp. Then the unpacked sources are put inside
# another git repository, whose commit time they must not take: the package
# made there is the same bytes again.
#
#   source_release_package_test.sh WORK_DIR
set -euo pipefail
work=$1
source "$(dirname "$0")/common.sh"
export CCACHE_DISABLE=1
unset SOURCE_DATE_EPOCH

tarballs=("$work"/brawlvex-*.tar.xz)
tarball=${tarballs[0]}
[[ -f $tarball ]] || fail "no source release in $work"
name=$(basename "$tarball" .tar.xz)

# Not under the build folder, which lies inside the clone being tested.
outside=$(mktemp -d)
trap 'rm -rf "$outside"' EXIT
! git -C "$outside" rev-parse --git-dir >/dev/null 2>&1 || fail "$outside lies inside a git repository"
tar --extract --file "$tarball" --directory "$outside"
unpacked=$outside/$name

started=$SECONDS
from_clone=$(TZ=UTC build_deb "$work/clone" "$work/clone-package.log" "$work/clone-deb")
from_tarball=$(TZ=Pacific/Kiritimati build_deb "$unpacked" "$work/tarball-package.log" "$outside/deb")
expect_same_packages "$from_clone" "$from_tarball" "the packages from the clone and from $name.tar.xz"

git -C "$outside" init --quiet
git -C "$outside" add "$name/NEWS"
GIT_AUTHOR_DATE='2001-02-03T04:05:06Z' GIT_COMMITTER_DATE='2001-02-03T04:05:06Z' \
    git -C "$outside" -c user.name=Other -c user.email=other@example.org commit --quiet -m other
(cd "$unpacked" && cpack --preset package -B "$outside/deb-in-repository") >"$work/in-repository.log" 2>&1 ||
    { cat "$work/in-repository.log" >&2; fail "cpack inside another repository"; }
expect_same_packages "$from_clone" "$outside"/deb-in-repository/brawlvex_*.deb \
    "the packages from the clone and from $name.tar.xz inside another repository"
echo "$(basename "$from_clone"): the same bytes from the clone, from $name.tar.xz and from it inside" \
    "another repository ($(stat -c %s "$from_clone") bytes), in $((SECONDS - started)) s"
