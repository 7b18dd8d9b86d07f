#!/usr/bin/env bash
# Makes the source release as a releaser does, from a clean clone of the
# current commit: the package preset's build folder, inside the clone, and its
# package_source target, twice. Both tarballs must be the same bytes, named
# after the version, hold exactly the tracked files and the release stamp,
# owned by root with the commit's time, and the printed SHA-256 must be the
# tarball's. Leaves the clone and the tarball in WORK_DIR for the tests that
# build from them.
#
#   source_release_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"
export CCACHE_DISABLE=1
unset SOURCE_DATE_EPOCH

rm -rf "$work"
mkdir -p "$work"
clone=$work/clone
commit=$(git -C "$source_dir" rev-parse HEAD)
git clone --quiet --no-checkout "$source_dir" "$clone"
git -C "$clone" checkout --quiet --detach "$commit"
epoch=$(git -C "$clone" log -1 --format=%ct)

(cd "$clone" && cmake --preset package -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON) >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "configure the package preset"; }
version=$(project_version "$clone/build/package")
name=brawlvex-$version
for run in 1 2; do
    cmake --build "$clone/build/package" --target package_source >"$work/package_source-$run.log" 2>&1 ||
        { cat "$work/package_source-$run.log" >&2; fail "package_source, run $run"; }
    ! grep -q 'CMake Warning' "$work/package_source-$run.log" ||
        { cat "$work/package_source-$run.log" >&2; fail "package_source warns, run $run"; }
    cp "$clone/build/package/$name.tar.xz" "$work/$run.tar.xz"
done
cmp "$work/1.tar.xz" "$work/2.tar.xz" || fail "two runs of package_source give different bytes"
tarball=$work/$name.tar.xz
mv "$work/1.tar.xz" "$tarball"

sum=$(sha256sum "$tarball" | cut -d' ' -f1)
grep -qxF -- "-- SHA-256 $sum  $name.tar.xz" "$work/package_source-1.log" ||
    fail "package_source did not print the tarball's SHA-256 $sum"
[[ $(cat "$clone/build/package/$name.tar.xz.sha256") == "$sum  $name.tar.xz" ]] ||
    fail "$name.tar.xz.sha256 is not the tarball's"

# "-rw-r--r-- 0/0 35149 2026-12-13 20:27 brawlvex-1.0/COPYING", in name order.
listing=$(TZ=UTC tar --list --verbose --numeric-owner --file "$tarball")
stamp_time=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
while read -r mode owner _ day time path; do
    [[ $owner == 0/0 ]] || fail "$path is owned by $owner"
    [[ "$day $time" == "$stamp_time" ]] || fail "$path has the time $day $time, not the commit's $stamp_time"
    [[ $path == "$name/"* ]] || fail "$path lies outside $name/"
    [[ $mode == -rw-r--r-- || $mode == -rwxr-xr-x || $mode == drwxr-xr-x ]] || fail "$path has mode $mode"
done <<<"$listing"
paths=$(awk '{ print $6 }' <<<"$listing")
[[ $paths == "$(LC_ALL=C sort <<<"$paths")" ]] || fail "the entries are not in name order"
diff -u <({ git -C "$clone" ls-files; echo release-stamp.cmake; } | LC_ALL=C sort) \
    <(grep -v '/$' <<<"$paths" | sed "s|^$name/||" | LC_ALL=C sort) >&2 ||
    fail "the tarball does not hold exactly the tracked files and the stamp (- missing, + extra)"

stamp=$(tar --extract --to-stdout --file "$tarball" "$name/release-stamp.cmake")
grep -qxF "set(BRAWLVEX_RELEASE_VERSION \"$version\")" <<<"$stamp" || fail "the stamp lacks the version: $stamp"
grep -qxF "set(BRAWLVEX_SOURCE_DATE_EPOCH \"$epoch\")" <<<"$stamp" || fail "the stamp lacks the commit's time $epoch: $stamp"
echo "$name.tar.xz: $(stat -c %s "$tarball") bytes, $(grep -c . <<<"$paths") entries, sha256 $sum, the same twice"
