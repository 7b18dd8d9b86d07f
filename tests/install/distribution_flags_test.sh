#!/usr/bin/env bash
# Builds the game from the source release that source_release_test.sh made,
# as Fedora's and Arch's packaging does: their usual CFLAGS, CXXFLAGS and
# LDFLAGS in the environment, a plain configure with the prefix /usr and no
# tests. Each build must give no warning at all (a second _FORTIFY_SOURCE of
# the project's would say "redefined"), the project must double none of the
# packager's hardening flags, and hardening-check must find the installed
# program's PIE, stack protector, fortified functions, RELRO and immediate
# binding intact. Only the program is built, once
# for each distribution.
#
#   distribution_flags_test.sh SOURCE_RELEASE_WORK_DIR WORK_DIR
set -euo pipefail
release_work=$1 work=$2
source "$(dirname "$0")/common.sh"
export CCACHE_DISABLE=1

tarballs=("$release_work"/brawlvex-*.tar.xz)
tarball=${tarballs[0]}
[[ -f $tarball ]] || fail "no source release in $release_work"
rm -rf "$work"
mkdir -p "$work"
tar --extract --file "$tarball" --directory "$work"
sources=$work/$(basename "$tarball" .tar.xz)

# As redhat-rpm-config (Fedora 39) sets them for %cmake, without its -specs
# files (annobin and redhat-hardened-cc1 exist only on Fedora; the
# protections they ask for are here in plain flags), and as Arch's
# makepkg.conf (pacman 6.1) sets them. g++ 12 and binutils 2.40 know every
# flag left.
fedora_cflags='-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall -Werror=format-security -Wp,-D_FORTIFY_SOURCE=3 -Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong -m64 -mtune=generic -fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection'
fedora_ldflags='-Wl,-z,relro -Wl,--as-needed -Wl,-z,now'
arch_cflags='-march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer'
arch_cxxflags="$arch_cflags -Wp,-D_GLIBCXX_ASSERTIONS"
arch_ldflags='-Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now -Wl,-z,pack-relative-relocs'

# name | CFLAGS | CXXFLAGS | LDFLAGS | build type (Fedora's %cmake names none; Arch's guidelines None)
cases=$(cat <<CASES
Fedora|$fedora_cflags|$fedora_cflags|$fedora_ldflags|
Arch|$arch_cflags|$arch_cxxflags|$arch_ldflags|None
CASES
)
while IFS='|' read -r name cflags cxxflags ldflags build_type; do
    build=$work/build-$name log=$work/$name.log root=$work/root-$name
    started=$SECONDS
    {
        CFLAGS=$cflags CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$sources" -B "$build" \
            -D CMAKE_BUILD_TYPE="$build_type" -D CMAKE_INSTALL_PREFIX=/usr -D BUILD_TESTING=OFF &&
            cmake --build "$build" --target brawlvex -j "$(nproc)" --verbose &&
            DESTDIR=$root cmake --install "$build" --component program
    } >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "$name: the build from $(basename "$tarball")"; }

    # The command lines are in the log too; none of them says "warning".
    ! grep -i 'warning' "$log" >&2 || fail "$name: the build warns (log: $log)"
    ! grep -E -- '(^| )(-D_FORTIFY_SOURCE=2|-Werror)( |$)' "$log" >&2 ||
        fail "$name: the project adds its own _FORTIFY_SOURCE or -Werror (log: $log)"
    ! grep -E -- '(-fstack-protector-strong|-fstack-clash-protection|-z,relro|-z,now) .*\1' "$log" >&2 ||
        fail "$name: a hardening flag is given twice (log: $log)"

    program=$root/usr/bin/brawlvex
    [[ -x $program ]] || fail "$name: no $program"
    # Not control-flow protection: Debian 12's start files and libraries carry no
    # CET marking, so the linker drops the program's whatever its flags. Nor
    # branch protection, ARM64's BTI and PAC, which the hardening-check of
    # devscripts 2.25 and later also asks of an x86-64 program.
    not_checked=(--nocfprotection)
    [[ $(hardening-check --help 2>&1 || true) != *--nobranchprotection* ]] || not_checked+=(--nobranchprotection)
    hardening-check "${not_checked[@]}" "$program" >"$work/$name-hardening.txt" 2>&1 ||
        { cat "$work/$name-hardening.txt" >&2; fail "$name: hardening-check"; }
    for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
        'Read-only relocations' 'Immediate binding'; do
        grep -q "^ $feature: yes" "$work/$name-hardening.txt" ||
            { cat "$work/$name-hardening.txt" >&2; fail "$name: $feature is not intact"; }
    done
    echo "$name: no warning, hardening intact, in $((SECONDS - started)) s"
done <<<"$cases"
