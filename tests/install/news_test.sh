#!/usr/bin/env bash
# NEWS is the release's one record: the metainfo's releases and the Debian
# changelog are made from it at configure time (cmake/news.cmake). For the
# project's NEWS and for a longer history with characters XML escapes, the
# metainfo's <releases> must be what `appstreamcli news-to-metainfo` makes of
# the same file, and dpkg must read the changelog's versions and dates back;
# a NEWS that the configure cannot read must stop it with the line at fault.
#
#   news_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"
rm -rf "$work"
mkdir -p "$work"

# What the configure reads from NEWS_FILE for VERSION, into OUT.*.
cat >"$work/read.cmake" <<CMAKE
include($source_dir/cmake/news.cmake)
brawlvex_read_news("\${NEWS}" "\${VERSION}" "Jane Packager <jane@example.org>")
file(WRITE "\${OUT}.changelog" "\${BRAWLVEX_DEBIAN_CHANGELOG}")
file(WRITE "\${OUT}.date" "\${BRAWLVEX_RELEASE_DATE}")
CMAKE
read_news() { cmake -D NEWS="$1" -D VERSION="$2" -D OUT="$3" -P "$work/read.cmake"; }
# The releases of a metainfo, one element a line, each text's lines joined
# (AppStream 1.2, on Debian unstable, wraps long paragraphs).
releases() {
    sed -n '/<releases>/,/<\/releases>/p' "$1" | tr '\n' ' ' |
        sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//; s/> </>\n</g'
    echo
}

cat >"$work/history.NEWS" <<'NEWS'
Version 2.0
~~~~~~~~~~~
Released: 2028-02-29

Notes:
 * Players: the demon hits <harder> & faster; the dragon
   less.
 * Packagers: nothing new.

Version 1.10
~~~~~~~~~~~~
Released: 2027-01-01

Notes:
 * One paragraph.
NEWS

# name | NEWS | version | the changelog's versions and dates, newest first
cases=$(cat <<CASES
the project's NEWS|$source_dir/NEWS|$(sed -n '1s/^Version //p' "$source_dir/NEWS")|
a history of two releases|$work/history.NEWS|2.0|2.0 Tue, 29 Feb 2028 00:00:00 +0000;1.10 Fri, 01 Jan 2027 00:00:00 +0000
CASES
)
n=0
while IFS='|' read -r name news version entries; do
    n=$((n + 1))
    out=$work/$n
    read_news "$news" "$version" "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; fail "$name: reading NEWS"; }
    cmake -D OUTPUT="$out.metainfo.xml" -D NEWS="$news" -P "$source_dir/data/metainfo.cmake"
    appstream_validate validate "$out.metainfo.xml" >"$out.validate.log" 2>&1 ||
        { cat "$out.validate.log" >&2; fail "$name: appstreamcli validate"; }
    # appstreamcli writes a day as midnight UTC. AppStream 1.2 also heads the
    # notes with the name of their NEWS section, in a <heading> that AppStream
    # 1.0 and 0.16 (Debian 13 and 12) reject as invalid markup; the project's
    # NEWS has the one section, Notes, and the metainfo no heading.
    appstreamcli news-to-metainfo "$news" "$out.metainfo.xml" "$out.appstream.xml"
    diff -u <(releases "$out.appstream.xml" | sed 's/T00:00:00Z"/"/' | grep -vx '<heading>Notes</heading>') \
        <(releases "$out.metainfo.xml") >&2 ||
        fail "$name: the metainfo's releases are not appstreamcli's (- appstreamcli, + ours)"

    # dpkg reads each entry back; the table holds the right week days.
    parsed=$(dpkg-parsechangelog -l "$out.changelog" --all --format rfc822 2>&1)
    ! grep -q warning <<<"$parsed" || fail "$name: dpkg-parsechangelog: $parsed"
    if [[ -n $entries ]]; then
        found=$(sed -n 's/^\(Version\|Date\): //p' <<<"$parsed" | paste -d ' ' - - | paste -sd ';')
        [[ $found == "$entries" ]] || fail "$name: the changelog's entries are '$found', not '$entries'"
    fi
    [[ $(head -n 1 "$out.changelog") == "brawlvex ($version) unstable; urgency=medium" ]] ||
        fail "$name: the changelog starts with $(head -n 1 "$out.changelog")"
    echo "$name: the releases appstreamcli reads, a changelog dpkg reads"
done <<<"$cases"

# name | NEWS | version | what the configure says
cat >"$work/bugfixes.NEWS" <<'NEWS'
Version 1.1
~~~~~~~~~~~
Released: 2027-01-01

Bugfixes:
 * A fix.
NEWS
sed '/^Released:/d' "$work/history.NEWS" >"$work/undated.NEWS"
failures=$(cat <<CASES
a section other than Notes|$work/bugfixes.NEWS|1.1|bugfixes.NEWS:5: only a "Notes:" section is read
a release without a date|$work/undated.NEWS|2.0|undated.NEWS:9: release 2.0 has no "Released: YYYY-MM-DD" line
a version without its entry|$work/history.NEWS|2.1|the newest release is 2.0, not 2.1
CASES
)
while IFS='|' read -r name news version message; do
    if read_news "$news" "$version" "$work/failing" >"$work/failing.log" 2>&1; then
        fail "$name: NEWS was read"
    fi
    tr -s ' \n' ' ' <"$work/failing.log" | grep -qF "$message" ||
        { cat "$work/failing.log" >&2; fail "$name: the configure does not say '$message'"; }
    echo "$name: stops the configure"
done <<<"$failures"
