#!/usr/bin/env bash
# Configures the sources with a packager's CXXFLAGS and LDFLAGS in the
# environment and reads the game's compile flags and link line: the project
# adds a stack protector, stack clash protection, _FORTIFY_SOURCE, RELRO and
# immediate binding only where the packager's flags say nothing of them, so
# that no flag of the packager's is overridden or doubled.
#
#   hardening_flags_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"
rm -rf "$work"
mkdir -p "$work"

# How often FLAG occurs in FILE.
occurrences() { { grep -oF -- "$2" "$1" || true; } | wc -l; }

# name | CXXFLAGS | LDFLAGS | compile flags, count:flag | link flags, count:flag
cases=$(cat <<'CASES'
no flags of the packager's|||1:-fstack-protector-strong 1:-fstack-clash-protection 1:-D_FORTIFY_SOURCE=2|1:-z,relro 1:-z,now
Fedora's hardening|-O2 -Wp,-D_FORTIFY_SOURCE=3 -fstack-protector-strong -fstack-clash-protection|-Wl,-z,relro -Wl,--as-needed -Wl,-z,now|1:-fstack-protector-strong 1:-fstack-clash-protection 0:-D_FORTIFY_SOURCE=2 1:-Wp,-D_FORTIFY_SOURCE=3|1:-z,relro 1:-z,now
each protection switched off|-fno-stack-protector -fno-stack-clash-protection -U_FORTIFY_SOURCE|-Wl,-z,norelro -Wl,-z,lazy|0:-fstack-protector-strong 0:-fstack-clash-protection 0:-D_FORTIFY_SOURCE=2|0:-z,relro 0:-z,now
some set, some not, -z apart|-fstack-protector-all -D_FORTIFY_SOURCE=1|-Wl,-z -Wl,relro|0:-fstack-protector-strong 1:-fstack-clash-protection 0:-D_FORTIFY_SOURCE=2 1:-D_FORTIFY_SOURCE=1|0:-z,relro 1:-z,now
CASES
)
n=0
while IFS='|' read -r name cxxflags ldflags compile link; do
    n=$((n + 1))
    build=$work/$n
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$source_dir" -B "$build" -D CMAKE_BUILD_TYPE=RelWithDebInfo \
        -D BUILD_TESTING=OFF -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$build.log" 2>&1 ||
        { cat "$build.log" >&2; fail "$name: configure"; }
    target=$build/windows/CMakeFiles/brawlvex.dir
    for file_and_flags in "flags.make $compile" "link.txt $link"; do
        read -r file expected <<<"$file_and_flags"
        for count_flag in $expected; do
            count=${count_flag%%:*} flag=${count_flag#*:}
            found=$(occurrences "$target/$file" "$flag")
            ((found == count)) || { cat "$target/$file" >&2; fail "$name: $flag $found times in $file, not $count"; }
        done
    done
    echo "$name: as expected"
done <<<"$cases"
