#!/usr/bin/env bash
# Builds and runs every test: the release build, two package builds that must
# give the same bytes, then all of it again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --tests
# The designed English wherever a test does not choose a language itself, as on
# a machine set to C; the translation tests set their own locales.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
jobs=$(nproc)

# The benchmarks are built too, so that they keep up with the code they measure.
cmake --preset default -D BRAWLVEX_REQUIRE_ALL_TESTS=ON -D BRAWLVEX_BENCH=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
bash tests/install/reproducible_test.sh

cmake --preset sanitize -D BRAWLVEX_REQUIRE_ALL_TESTS=ON
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
