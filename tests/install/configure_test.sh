#!/usr/bin/env bash
# Configures the sources as a packager does on a machine without the test
# tools: BUILD_TESTING off and GoogleTest hidden from CMake, with the addresses
# a packager names. The configure succeeds without any test, and the package's
# maintainer and home page, its changelog and the metainfo carry those names.
#
#   configure_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"

build=$work/build
rm -rf "$work"
mkdir -p "$work"
maintainer='Jane Packager <jane@example.org>'
cmake -S "$source_dir" -B "$build" -D BUILD_TESTING=OFF -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -D BRAWLVEX_MAINTAINER="$maintainer" -D BRAWLVEX_HOMEPAGE=https://example.org/brawlvex \
    -D BRAWLVEX_SCREENSHOT_BASE_URL=https://example.org/brawlvex/raw/main \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure without the tests"; }

targets=$(cmake --build "$build" --target help)
grep -q '\.\.\. brawlvex$' <<<"$targets" || fail "no brawlvex target"
! grep -qE '_test$' <<<"$targets" || fail "test programs are built: $(grep -E '_test$' <<<"$targets" | xargs)"
[[ ! -e $build/CTestTestfile.cmake ]] || fail "tests were registered"

cpack_config=$build/CPackConfig.cmake
for expected in "set(CPACK_PACKAGE_CONTACT \"$maintainer\")" \
    'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/brawlvex")'; do
    grep -qxF "$expected" "$cpack_config" || fail "CPackConfig.cmake lacks $expected"
done
grep -q "^ -- $maintainer  " "$build/data/changelog" || fail "the changelog is not signed by $maintainer"
# The metainfo is translated at build time, with the packager's addresses.
cmake --build "$build" --target translated_metainfo >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "building the translated metainfo"; }
grep -qF '<url type="homepage">https://example.org/brawlvex</url>' "$build/data/org.brawlvex.Brawlvex.metainfo.xml" ||
    fail "the metainfo lacks the home page"
echo "configured without GoogleTest and without tests"
