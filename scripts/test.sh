#!/usr/bin/env bash
# Builds and runs every test on the three Debian releases that players have:
# Debian 12 on this machine, Debian 13 and unstable each in a minimal root
# that scripts/distro.sh makes and keeps. Each release runs the default stage
# (every test family, then two package builds that must give the same bytes);
# Debian 13 also runs everything again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and unstable builds the game
# and its unit tests with Clang.
#
#   bash scripts/test.sh                     # the whole matrix
#   bash scripts/test.sh --here STAGE...     # stages on this system alone:
#                                            # default, sanitize, clang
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

if [[ ${1-} != --here ]]; then
    (($# == 0)) || { echo "usage: $0 [--here default|sanitize|clang...]" >&2; exit 2; }
    here=$(this_release)
    for release in bookworm trixie sid; do
        echo "=== Debian $release: ${stages[$release]}"
        # shellcheck disable=SC2086 # the stages are words
        if [[ $release == "$here" ]]; then
            bash scripts/test.sh --here ${stages[$release]}
        else
            bash scripts/distro.sh "$release" bash scripts/test.sh --here ${stages[$release]}
        fi
    done
    echo "=== Every release passed"
    exit 0
fi
shift

options=(--tests)
[[ " $* " == *" clang "* ]] && options+=(--clang)
bash scripts/deps.sh "${options[@]}"
# The designed English wherever a test does not choose a language itself, as on
# a machine set to C; the translation tests set their own locales.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
jobs=$(nproc)

for stage in "$@"; do
    echo "=== $(this_release): stage $stage"
    case $stage in
    default)
        # The benchmarks are built too, so that they keep up with the code they measure.
        cmake --preset default -D BRAWLVEX_REQUIRE_ALL_TESTS=ON -D BRAWLVEX_BENCH=ON
        cmake --build --preset default -j "$jobs"
        ctest --preset default -j "$jobs"
        bash tests/install/reproducible_test.sh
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
    *) echo "test.sh: unknown stage '$stage': use default, sanitize or clang" >&2; exit 2 ;;
    esac
done
