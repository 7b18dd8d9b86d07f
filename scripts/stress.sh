#!/usr/bin/env bash
# Runs every real-program and accessibility test (label e2e) RUNS times in a
# row, each run after a pass, beside two CPU hogs, as a busy CI machine has
# them: a test that reaches its state by timing rather than by what the game
# shows fails here. PRESET is a configured and built test preset: default or
# sanitize.
#
#   bash scripts/stress.sh PRESET [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: $0 PRESET [RUNS]} runs=${2:-20}

# The locale the test command runs them in: a root made by debootstrap has
# none set, and Qt then warns about the C locale on every start.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

hogs=()
trap 'kill "${hogs[@]}" 2>/dev/null || true' EXIT
for _ in 1 2; do
    yes >/dev/null &
    hogs+=($!)
done
ctest --preset "$preset" -L e2e -j "$(nproc)" --repeat "until-fail:$runs"
