#!/usr/bin/env bash
# Configures the sources as a packager does on a machine without the test
# tools: BUILD_TESTING off and GoogleTest hidden from CMake, with the addresses
# and the documentation folder a packager names. The configure succeeds
# without any test, the package's maintainer and home page, its changelog and
# the metainfo carry those names, the documentation goes to that folder, and
# no warning is made an error.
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
    -D CMAKE_INSTALL_DOCDIR=share/doc/packages/brawlvex \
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

# openSUSE's documentation folder, as the packager named it; the component
# needs nothing built.
DESTDIR=$work/root cmake --install "$build" --prefix /usr --component doc >/dev/null
docs=$(cd "$work/root" && find . -type f -printf '%P\n')
[[ $docs == usr/share/doc/packages/brawlvex/NEWS ]] || fail "the documentation went to: $docs"

# -Werror is for the developers' presets.
! grep -rq -- '-Werror' "$build/windows/CMakeFiles/brawlvex.dir/flags.make" ||
    fail "a plain configure makes warnings errors: $(grep -r -- '-Werror' "$build/windows/CMakeFiles/brawlvex.dir/flags.make")"
echo "configured without GoogleTest and without tests"
