#!/usr/bin/env bash
# A source release made on another release (Debian 12, where releases are cut)
# builds, here, the same package bytes as this checkout does.
#
#   foreign_tarball_test.sh TARBALL REFERENCE_DEB WORK_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
tarball=$(realpath "$1") reference=$(realpath "$2") work=$(realpath -m "$3")
export CCACHE_DISABLE=1
unset SOURCE_DATE_EPOCH
rm -rf "$work"
mkdir -p "$work"
tar --extract --file "$tarball" --directory "$work"
unpacked=$work/$(basename "$tarball" .tar.xz)
built=$(build_deb "$unpacked" "$work/package.log" "$work/deb")
expect_same_packages "$reference" "$built" "the package from $(basename "$tarball") and from this checkout"
echo "$(basename "$built"): the same bytes from $(basename "$tarball") as from this checkout"
