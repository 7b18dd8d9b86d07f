#!/usr/bin/env bash
# The catalogues in po/ against the texts of the launcher entry and the
# metainfo as xgettext finds them today: the POT holds exactly those texts,
# every language's catalogue translates each of them, with nothing fuzzy and
# nothing obsolete, and LINGUAS names exactly the catalogues there are. Then
# the same checks on damaged copies of the sources, which they must reject,
# naming the text or the language at fault.
#
#   catalogues_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
source "$(dirname "$0")/common.sh"
rm -rf "$work"
mkdir -p "$work"

# The msgid lines of a catalogue's entries (the header's left out).
msgid_lines() {
    grep -E '^(#~ )?msgid ' | grep -vxE '(#~ )?msgid ""' || true
}

# Checks the catalogues under SOURCE; prints every problem and fails on any.
check_catalogues() {
    local source=$1 scratch=$2 problems=() language catalogue merged listed found
    mkdir -p "$scratch"
    local pot=$scratch/fresh.pot
    cmake -D POT="$pot" -P "$source/data/translations.cmake" >"$scratch/pot.log" 2>&1 ||
        { cat "$scratch/pot.log" >&2; return 1; }

    # The POT's texts, sorted, against the sources': - gone, + new.
    local stale
    stale=$(diff <(msgcat --no-wrap --sort-output "$source/po/brawlvex.pot" | msgid_lines) \
        <(msgcat --no-wrap --sort-output "$pot" | msgid_lines) | grep -E '^[<>]' || true)
    [[ -z $stale ]] || problems+=("po/brawlvex.pot is not the sources' texts (< gone, > new):"$'\n'"$stale")

    listed=$(grep -v '^#' "$source/po/LINGUAS" | LC_ALL=C sort)
    found=$(cd "$source/po" && for f in *.po; do echo "${f%.po}"; done | LC_ALL=C sort)
    [[ $listed == "$found" ]] ||
        problems+=("LINGUAS and po/*.po differ (< only in LINGUAS, > only a catalogue):"$'\n'"$(diff <(echo "$listed") <(echo "$found") | grep -E '^[<>]')")

    for catalogue in "$source"/po/*.po; do
        language=$(basename "$catalogue" .po)
        # Anything beside the count (a warning, fuzzy or untranslated ones) is a fault.
        if ! msgfmt --check --statistics -o /dev/null "$catalogue" >"$scratch/$language.stats" 2>&1 ||
            [[ ! $(cat "$scratch/$language.stats") =~ ^[0-9]+\ translated\ messages?\.$ ]]; then
            problems+=("$language.po: $(cat "$scratch/$language.stats")")
        fi
        # Without fuzzy matching, a changed source text shows as the old one
        # obsolete and the new one untranslated.
        merged=$scratch/$language.merged.po
        msgmerge --quiet --no-fuzzy-matching --no-wrap -o "$merged" "$catalogue" "$pot" 2>"$scratch/$language.merge.log" ||
            { problems+=("$language.po: msgmerge fails: $(cat "$scratch/$language.merge.log")"); continue; }
        local kind options lines
        for kind in untranslated fuzzy obsolete; do
            case $kind in
                untranslated) options=(--untranslated --no-obsolete) ;;
                fuzzy) options=(--only-fuzzy --no-obsolete) ;;
                obsolete) options=(--only-obsolete) ;;
            esac
            lines=$(msgattrib --no-wrap "${options[@]}" "$merged" | msgid_lines)
            [[ -z $lines ]] || problems+=("$language.po: $kind against the sources:"$'\n'"$lines")
        done
    done
    ((${#problems[@]} == 0)) && return 0
    printf '%s\n' "${problems[@]}" >&2
    return 1
}

check_catalogues "$source_dir" "$work/sources" || fail "the catalogues do not match the sources"
echo "the catalogues match the sources"

# damage | shell command run in a copy of the sources | what the report names
cases=$(cat <<'CASES'
a fuzzy translation|sed -i 's/^msgid "Fighting Game"/#, fuzzy\n&/' po/de.po|de.po: fuzzy against the sources:
an untranslated text|sed -i '/^msgid "Fighting Game"/{n;s/.*/msgstr ""/}' po/fr.po|fr.po: untranslated against the sources:
a source text changed without refreshing|sed -i 's/^Comment=Fight five/Comment=Beat five/' data/org.brawlvex.Brawlvex.desktop.in|> msgid "Beat five enemies with attacks, special moves and potions"
the old text of a changed one|sed -i 's/^Comment=Fight five/Comment=Beat five/' data/org.brawlvex.Brawlvex.desktop.in|#~ msgid "Fight five enemies with attacks, special moves and potions"
a metainfo paragraph changed|sed -i 's/nothing is stored/nothing is saved/' data/org.brawlvex.Brawlvex.metainfo.xml.in|msgid "One run is one game; nothing is saved."
an obsolete entry kept|printf '\n#~ msgid "Old text"\n#~ msgstr "Alter Text"\n' >>po/it.po|it.po: obsolete against the sources:
a language without its catalogue|echo eo >>po/LINGUAS|< eo
a catalogue LINGUAS does not name|cp po/de.po po/nl.po|> nl
a header without its character set|sed -i '/^"Content-Type/d' po/ja.po|header field 'Content-Type' missing
CASES
)
n=0
while IFS='|' read -r damage command expected; do
    n=$((n + 1))
    copy=$work/damaged-$n
    mkdir -p "$copy/data"
    cp -r "$source_dir/po" "$copy/"
    cp "$source_dir"/data/translations.cmake "$source_dir"/data/*.in "$copy/data/"
    (cd "$copy" && bash -c "$command")
    if check_catalogues "$copy" "$copy/scratch" 2>"$copy/report"; then
        fail "$damage: not found"
    fi
    grep -qF -- "$expected" "$copy/report" || { cat "$copy/report" >&2; fail "$damage: the report does not name $expected"; }
    echo "$damage: found"
done <<<"$cases"
