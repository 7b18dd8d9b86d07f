#!/usr/bin/env bash
# Configures the tests as a packager does who has only a compiler, CMake, Qt
# and GoogleTest: every program folder hidden from CMake, the compiler and its
# binary tools named by path. The rules and windows tests are registered; every
# other family is switched off, and the configure names the tools it lacks;
# with BRAWLVEX_REQUIRE_ALL_TESTS, as CI has it, the configure fails instead.
#
#   unit_tests_only_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
IFS=: read -ra path_folders <<<"$PATH"
hidden=$(printf '%s;' "${path_folders[@]}" /bin /usr/bin /sbin /usr/sbin /usr/local/bin /usr/libexec \
    /usr/lib/at-spi2-core)
named=(-D "CMAKE_CXX_COMPILER=$(command -v g++)")
for tool in AR:ar RANLIB:ranlib OBJCOPY:objcopy STRIP:strip LINKER:ld NM:nm OBJDUMP:objdump \
    READELF:readelf ADDR2LINE:addr2line MAKE_PROGRAM:make; do
    named+=(-D "CMAKE_${tool%%:*}=$(command -v "${tool#*:}")")
done
configure() {
    rm -rf "$work/build"
    cmake -S "$source_dir" -B "$work/build" "${named[@]}" -D CMAKE_IGNORE_PATH="$hidden" "$@"
}

configure >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure with the unit tests only"; }
# family | a tool it names
for expected in "Real-program|Xvfb" "Window manager|openbox" "Start-up without a display|weston" \
    "Accessibility bus|a python3 with pyatspi and python-xlib" "Accessibility bus|at-spi-bus-launcher" \
    "Desktop data|desktop-file-validate" "Licence|reuse" "Install and package|lintian"; do
    family=${expected%%|*} tool=${expected#*|}
    grep -q "^-- $family tests switched off: .*$tool.* not found$" "$work/configure.log" ||
        fail "the configure does not say that $tool switched off the $family tests:"$'\n'"$(grep 'switched off' "$work/configure.log")"
done

tests=$(ctest --test-dir "$work/build" -N | grep -E "^ *Test +#[0-9]+: ")
for unit in rules_test play_test assets windows_test scaled_test; do
    grep -q "$unit" "$work/build/tests/CTestTestfile.cmake" || fail "$unit is not registered"
done
for family in e2e ScreenReader Monkey Wayland program.without_display metainfo licence install.; do
    ! grep -q "$family" <<<"$tests" || fail "a $family test is registered without its tools"
done

if configure -D BRAWLVEX_REQUIRE_ALL_TESTS=ON >"$work/required.log" 2>&1; then
    fail "the configure passed with BRAWLVEX_REQUIRE_ALL_TESTS and families switched off"
fi
grep -q "test families are switched off" "$work/required.log" || fail "the failed configure does not say why"

# Without SDL too: the game and its window tests build without the pads, and
# the configure says how to get them; CI's configure stops instead.
configure -D CMAKE_DISABLE_FIND_PACKAGE_SDL2=ON >"$work/no-sdl.log" 2>&1 ||
    { cat "$work/no-sdl.log" >&2; fail "configure without SDL"; }
grep -q "Gamepads switched off: SDL2 2.24 or later not found" "$work/no-sdl.log" ||
    fail "the configure without SDL does not say that the gamepads are off"
grep -qx 'BRAWLVEX_GAMEPAD:BOOL=OFF' "$work/build/CMakeCache.txt" || fail "the gamepads stay on without SDL"
grep -q windows_test "$work/build/tests/CTestTestfile.cmake" || fail "no window tests without SDL"
if configure -D CMAKE_DISABLE_FIND_PACKAGE_SDL2=ON -D BRAWLVEX_REQUIRE_ALL_TESTS=ON >"$work/no-sdl-required.log" 2>&1; then
    fail "the configure passed with BRAWLVEX_REQUIRE_ALL_TESTS and no SDL"
fi
grep -q "Gamepads: SDL2" "$work/no-sdl-required.log" || fail "the configure that failed without SDL does not say why"
echo "unit tests only: $(grep -c 'switched off' "$work/configure.log") families switched off, each named; without SDL, no gamepads"
