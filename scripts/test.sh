#!/usr/bin/env bash
# Builds and runs every test on the three Debian releases that players have:
# Debian 12 on this machine, Debian 13 and unstable each in a minimal root that
# scripts/distro.sh makes and keeps.
#
# Each release runs the default stage: every test family, then two package
# builds that must give the same bytes. Debian 13 also runs everything again
# under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and
# unstable builds the game and its unit tests with Clang. Then, on each
# release, the package built there is installed into a bare root of it and
# started; the source release made on Debian 12 builds the same package on
# 13 and unstable; and on Debian 12 it is built and tested in a bare root as a
# distribution's builder would.
#
#   bash scripts/test.sh                  # the whole matrix
#   bash scripts/test.sh --here STAGE...  # stages on this system alone:
#                                         # default, sanitize, clang
set -euo pipefail
cd "$(dirname "$0")/.."

# Which stages each release runs; CI's time (docs/testing.md) decides the split.
declare -A stages=(
    [bookworm]="default"
    [trixie]="default sanitize"
    [sid]="default clang"
)

this_release() {
    local release
    release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME-}")
    [[ $(cat /etc/debian_version 2>/dev/null) == */sid ]] && release=sid
    echo "$release"
}

# What the default stage leaves in a checkout: the source release, and the
# package that the reproducibility check built from a clean clone.
release_tarball() { ls "$1"/build/default/tests/install/source_release/brawlvex-*.tar.xz; }
release_package() { ls "$1"/build/reproducible/first-deb/brawlvex_*.deb; }

if [[ ${1-} != --here ]]; then
    (($# == 0)) || { echo "usage: $0 [--here default|sanitize|clang...]" >&2; exit 2; }
    here=$(this_release)
    [[ $here == bookworm ]] || { echo "test.sh: the whole matrix starts from Debian 12; here, run: $0 --here default" >&2; exit 2; }
    roots=${BRAWLVEX_ROOTS:-/var/cache/brawlvex/roots}
    checks=tests/install
    in_bare_root() { bash scripts/distro.sh --bare --file "$checks/common.sh" "$@"; }
    started=$SECONDS
    # Each step's heading tells how far into the run it starts, so that CI's
    # log shows where its time goes.
    step() { echo "=== [$(((SECONDS - started) / 60)) min] $*"; }

    step "Debian 12 (bookworm), here: ${stages[bookworm]}"
    # shellcheck disable=SC2086 # the stages are words
    bash scripts/test.sh --here ${stages[bookworm]}
    tarball=$(release_tarball .)
    step "Debian 12: the package in a bare root"
    in_bare_root --file "$checks/installed_package_test.sh" --file "$(release_package .)" bookworm \
        bash installed_package_test.sh "$(basename "$(release_package .)")"
    step "Debian 12: the source release in a bare builder's root"
    in_bare_root --file "$checks/bare_root_test.sh" --file "$tarball" bookworm \
        bash bare_root_test.sh "$(basename "$tarball")"

    for release in trixie sid; do
        step "Debian $release, in its root: ${stages[$release]}"
        # shellcheck disable=SC2086
        bash scripts/distro.sh --file "$tarball" "$release" \
            bash scripts/test.sh --here ${stages[$release]} --foreign-tarball "../$(basename "$tarball")"
        package=$(release_package "$roots/$release/build/brawlvex")
        step "Debian $release: the package in a bare root"
        in_bare_root --file "$checks/installed_package_test.sh" --file "$package" "$release" \
            bash installed_package_test.sh "$(basename "$package")"
    done
    echo "=== Every release passed, in $(((SECONDS - started) / 60)) min"
    exit 0
fi
shift

stages_here=()
foreign_tarball=
while (($# > 0)); do
    case $1 in
    --foreign-tarball) foreign_tarball=$(realpath "$2"); shift 2 ;;
    default | sanitize | clang) stages_here+=("$1"); shift ;;
    *) echo "test.sh: unknown stage '$1': use default, sanitize or clang" >&2; exit 2 ;;
    esac
done

options=(--tests)
[[ " ${stages_here[*]} " == *" clang "* ]] && options+=(--clang)
bash scripts/deps.sh "${options[@]}"
# The designed English wherever a test does not choose a language itself, as on
# a machine set to C; the translation tests set their own locales.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
jobs=$(nproc)

for stage in "${stages_here[@]}"; do
    echo "=== $(this_release): stage $stage, from $(date -u +%H:%M:%S)"
    case $stage in
    default)
        # The benchmarks are built too, so that they keep up with the code they measure.
        cmake --preset default -D BRAWLVEX_REQUIRE_ALL_TESTS=ON -D BRAWLVEX_BENCH=ON
        cmake --build --preset default -j "$jobs"
        ctest --preset default -j "$jobs"
        bash tests/install/reproducible_test.sh
        if [[ -n $foreign_tarball ]]; then
            bash tests/install/foreign_tarball_test.sh "$foreign_tarball" "$(release_package .)" \
                build/default/tests/install/foreign_tarball
        fi
        ;;
    sanitize)
        cmake --preset sanitize -D BRAWLVEX_REQUIRE_ALL_TESTS=ON
        cmake --build --preset sanitize -j "$jobs"
        ctest --preset sanitize -j "$jobs"
        ;;
    clang)
        cmake --preset clang
        cmake --build --preset clang -j "$jobs"
        ctest --preset clang -j "$jobs"
        ;;
    esac
done
