#!/usr/bin/env bash
# Builds the source release in a bare root (scripts/distro.sh --bare) that has
# what a distribution's builder gives a package with only the essential build
# dependencies: a compiler, make, CMake, Qt with its Linguist tools, fontconfig,
# GoogleTest and the game's fonts. Every test that the configure registers
# there must pass; the configure names each family it switched off.
#
#   bare_root_test.sh TARBALL
set -euo pipefail
source "$(dirname "$0")/common.sh"
tarball=$(realpath "$1")
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8

# The fonts' packages as the game's package names them, per release.
. /etc/os-release
case ${VERSION_CODENAME-} in
bookworm) fonts=(fonts-liberation fonts-dejavu-core) ;;
*) fonts=(fonts-liberation-sans-narrow fonts-dejavu-core) ;;
esac
apt-get install -y -q xz-utils g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev \
    libgtest-dev "${fonts[@]}" >/tmp/install.log 2>&1 || { cat /tmp/install.log >&2; fail "the build dependencies"; }

tar --extract --file "$tarball" --directory /tmp
source_dir=/tmp/$(basename "$tarball" .tar.xz)
cmake -S "$source_dir" -B /tmp/build -D CMAKE_BUILD_TYPE=RelWithDebInfo >/tmp/configure.log 2>&1 ||
    { cat /tmp/configure.log >&2; fail "configure"; }
grep -E "switched off|Gamepads" /tmp/configure.log || true
cmake --build /tmp/build -j "$(nproc)" >/tmp/build.log 2>&1 || { tail -n 40 /tmp/build.log >&2; fail "build"; }
ctest --test-dir /tmp/build -j "$(nproc)" --output-on-failure
