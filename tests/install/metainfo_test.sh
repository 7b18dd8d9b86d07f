#!/usr/bin/env bash
# The metainfo as data/metainfo.cmake writes it with the addresses that a
# packager may name, each left empty and each set: it validates either way
# (without the network, which would fetch the URLs), carries only the elements
# whose address was named, and names the game's licences.
#
#   metainfo_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"
mkdir -p "$work"

# name | cmake -D arguments | lines that must be there | lines that must not
cases=$(cat <<'CASES'
nothing named||<project_license>GPL-3.0-or-later</project_license>;<metadata_license>CC0-1.0</metadata_license>|<url;<screenshot
every address named|-DHOMEPAGE=https://example.org/brawlvex -DSCREENSHOT_BASE_URL=https://example.org/brawlvex/raw/main/ -DBUGTRACKER=https://example.org/brawlvex/issues?state=open&sort=new|<url type="homepage">https://example.org/brawlvex</url>;<url type="bugtracker">https://example.org/brawlvex/issues?state=open&amp;sort=new</url>;<image>https://example.org/brawlvex/raw/main/docs/main-window.png</image>;<caption>The main window after two attacks</caption>|
home page only|-DHOMEPAGE=https://example.org/brawlvex|<url type="homepage">https://example.org/brawlvex</url>|<url type="bugtracker";<screenshot
CASES
)
n=0
while IFS='|' read -r name arguments present absent; do
    n=$((n + 1))
    file=$work/$n.metainfo.xml
    read -ra defines <<<"$arguments"
    cmake -D OUTPUT="$file" "${defines[@]}" -P "$source_dir/data/metainfo.cmake"
    appstream_validate validate --explain "$file" >"$file.log" 2>&1 ||
        { cat "$file.log" "$file" >&2; fail "$name: appstreamcli validate"; }
    IFS=';' read -ra expected <<<"$present"
    for line in "${expected[@]}"; do
        grep -qF "$line" "$file" || { cat "$file" >&2; fail "$name: lacks $line"; }
    done
    IFS=';' read -ra unexpected <<<"$absent"
    for line in "${unexpected[@]}"; do
        ! grep -qF "$line" "$file" || { cat "$file" >&2; fail "$name: has $line"; }
    done
    echo "$name: valid"
done <<<"$cases"
