#!/usr/bin/env bash
# The game's command line, where there is no display: --help and --version
# answer on standard output with status 0, a mistake is one line on standard
# error with status 2, and neither reaches for a window. Qt's own options still
# start the game.
#
#   command_line_test.sh GAME VERSION
set -uo pipefail
game=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c 0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Without a display a run that went on to open a window would end with status
# 1 and the no-display line instead.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        timeout -s KILL 20 "$game" "$@" >"$work/out" 2>"$work/err"
}

# Answers: arguments | what standard output must hold, one glob a field.
answers=(
    "--help|Usage: *brawlvex*|Fight five enemies with a stick figure.|-h, --help|-v, --version|-platform NAME|-style NAME"
    "-h|Usage: *brawlvex*|-h, --help|-v, --version"
    "--version|Brawlvex $version"
    "-v|Brawlvex $version"
)
for entry in "${answers[@]}"; do
    IFS='|' read -r -a fields <<<"$entry"
    arguments=${fields[0]}
    # shellcheck disable=SC2086  # a list of words
    run $arguments
    status=$?
    [[ $status == 0 ]] || fail "$arguments: status $status, not 0: $(cat "$work/err")"
    [[ ! -s $work/err ]] || fail "$arguments: wrote to standard error: $(cat "$work/err")"
    out=$(cat "$work/out")
    for pattern in "${fields[@]:1}"; do
        # shellcheck disable=SC2053  # a glob: "*" stands for the program's path
        [[ $out == *$pattern* ]] || fail "$arguments: standard output lacks '$pattern':"$'\n'"$out"
    done
    echo "$arguments: status $status, $(wc -l <"$work/out") lines on standard output"
done
# The version line is the whole answer.
run --version
[[ $(cat "$work/out") == "Brawlvex $version" ]] || fail "--version: '$(cat "$work/out")', not 'Brawlvex $version'"

# Mistakes: arguments | what the one line must name.
mistakes=(
    "--bogus|--bogus"
    "foo|foo"
    "-platform offscreen foo|foo"
    "--bogus=3|--bogus"
    "-platform|-platform"
)
for entry in "${mistakes[@]}"; do
    IFS='|' read -r arguments named <<<"$entry"
    # shellcheck disable=SC2086  # a list of words
    run $arguments
    status=$?
    lines=$(wc -l <"$work/err")
    line=$(head -n 1 "$work/err")
    [[ $status == 2 ]] || fail "$arguments: status $status, not 2: $(cat "$work/err")"
    [[ $lines == 1 ]] || fail "$arguments: $lines lines on standard error, not one:"$'\n'"$(cat "$work/err")"
    [[ $line == *"'$named'"* ]] || fail "$arguments: the line does not name '$named': $line"
    [[ $line == *"--help"* ]] || fail "$arguments: the line does not point to --help: $line"
    [[ ! -s $work/out ]] || fail "$arguments: wrote to standard output: $(cat "$work/out")"
    echo "$arguments: status $status: $line"
done

# Qt's options pass through to Qt: the game starts on the offscreen platform,
# with a style and a direction asked for, and waits for the player until it is
# stopped.
for arguments in "-platform offscreen" "--platform offscreen" \
    "-platform offscreen -style fusion -reverse -widgetcount" \
    "-platform offscreen -style=fusion -qwindowgeometry 200x100+0+0 -session x"; do
    # shellcheck disable=SC2086  # a list of words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 3 "$game" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [[ $status == 124 ]] || fail "$arguments: ended by itself with status $status: $(cat "$work/err")"
    grep -q '^brawlvex:' "$work/err" && fail "$arguments: $(cat "$work/err")"
    echo "$arguments: ran until stopped"
done

((failures == 0))
