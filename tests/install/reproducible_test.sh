#!/usr/bin/env bash
# Builds the Debian package twice, each from a clean checkout of the current
# commit in a folder of its own, one after the other (so at other times, with
# other checkout times, and here in another time zone), as a packager does:
# the package preset, with GoogleTest hidden from CMake. The two packages must
# be byte for byte the same; when they are not, diffoscope names what differs.
#
#   bash tests/install/reproducible_test.sh [WORK_DIR]
set -euo pipefail
source "$(dirname "$0")/common.sh"
source_dir=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
work=$(realpath -m "${1:-$source_dir/build/reproducible}")
commit=$(git -C "$source_dir" rev-parse HEAD)

# Each build compiles for itself: a compiler cache would hand the second build
# the first one's objects. SOURCE_DATE_EPOCH is left to its default, the last
# commit's time.
export CCACHE_DISABLE=1
unset SOURCE_DATE_EPOCH

rm -rf "$work"
mkdir -p "$work"

build_package() {
    local name=$1 zone=$2 copy=$work/$1
    git clone --quiet --no-checkout "$source_dir" "$copy"
    git -C "$copy" checkout --quiet --detach "$commit"
    TZ=$zone build_deb "$copy" "$work/$name.log" "$work/$name-deb"
}

started=$SECONDS
first=$(build_package first UTC)
second=$(build_package second Pacific/Kiritimati)
expect_same_packages "$first" "$second" "two builds of $commit"
echo "reproducible: two builds of $commit give the same $(basename "$first")" \
    "($(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)...), in $((SECONDS - started)) s"
