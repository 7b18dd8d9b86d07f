#!/usr/bin/env bash
# The launcher entry and the metainfo as the build writes them from po/: each
# language of LINGUAS, and no other, has its own Name, GenericName, Comment and
# Keywords in the entry and its own summary, description and developer name in
# the metainfo, which lists the languages for software centres; the English
# texts stay those of the sources.
#
#   translated_data_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
source "$(dirname "$0")/common.sh"
desktop=$build/data/org.brawlvex.Brawlvex.desktop
metainfo=$build/data/org.brawlvex.Brawlvex.metainfo.xml
template=$source_dir/data/org.brawlvex.Brawlvex.desktop.in

# language | its GenericName, the word its players know the genre by
cases=$(cat <<'CASES'
de|Kampfspiel
fr|Jeu de combat
es|Juego de lucha
pt_BR|Jogo de luta
it|Picchiaduro
pl|Bijatyka
ru|Файтинг
ja|格闘ゲーム
zh_CN|格斗游戏
CASES
)
languages=$(grep -v '^#' "$source_dir/po/LINGUAS" | LC_ALL=C sort)
[[ $(cut -d'|' -f1 <<<"$cases" | LC_ALL=C sort) == "$languages" ]] ||
    fail "this test's table and po/LINGUAS name different languages"

for key in Name GenericName Comment Keywords; do
    [[ $(desktop_value "$desktop" "$key") == "$(desktop_value "$template" "$key")" ]] ||
        fail "$key= is not the source's English text"
done
# Only the languages there are catalogues for.
tagged=$(sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$desktop" | LC_ALL=C sort -u)
[[ $tagged == "$languages" ]] || fail "the entry's translations are in ${tagged//$'\n'/ }, not ${languages//$'\n'/ }"

# The entry's KEY in the language of the case at hand.
value() { desktop_value "$desktop" "$1\\[$language\\]"; }
while IFS='|' read -r language generic_name; do
    [[ $(value Name) == Brawlvex ]] || fail "Name[$language] is '$(value Name)', not Brawlvex"
    [[ $(value GenericName) == "$generic_name" ]] ||
        fail "GenericName[$language] is '$(value GenericName)', not $generic_name"
    for key in Comment Keywords; do
        [[ -n $(value "$key") && $(value "$key") != "$(desktop_value "$desktop" "$key")" ]] ||
            fail "${key}[$language] is missing or English: '$(value "$key")'"
    done
    keywords=$(value Keywords)
    [[ $keywords == *\; && $keywords != *\;\;* && $keywords != \;* ]] ||
        fail "Keywords[$language] is not a list of words each ended by ';': $keywords"

    # Each language under the tag that the AppStream of the release looks it
    # up by: the catalogue's name (pt_BR) where msgfmt writes that (Debian 12,
    # AppStream 0.16), else the BCP 47 tag that AppStream 1.0 and later make of
    # it (pt-BR, and zh-CN, not msgfmt's zh-Hans-CN: data/translations.cmake).
    tag=$language
    grep -qF "xml:lang=\"$language\"" "$metainfo" || tag=${language//_/-}
    grep -qE "<summary xml:lang=\"$tag\">[^<]+</summary>" "$metainfo" ||
        fail "the metainfo has no summary in $language"
    sed -n '/<developer[ >]/,/<\/developer>/p' "$metainfo" | grep -qE "<name xml:lang=\"$tag\">[^<]+</name>" ||
        fail "the metainfo has no developer name in $language"
    paragraphs=$(grep -c "<p xml:lang=\"$tag\">" "$metainfo" || true)
    [[ $paragraphs == 3 ]] || fail "the metainfo's description has $paragraphs paragraphs in $language, not 3"
    grep -qF "<lang percentage=\"100\">$language</lang>" "$metainfo" ||
        fail "the metainfo does not list $language as complete in <languages>"
    echo "$language: entry and metainfo translated"
done <<<"$cases"

listed=$(sed -n 's|.*<lang percentage="[0-9]*">\(.*\)</lang>.*|\1|p' "$metainfo" | LC_ALL=C sort)
[[ $listed == "$languages" ]] || fail "<languages> lists ${listed//$'\n'/ }, not ${languages//$'\n'/ }"
