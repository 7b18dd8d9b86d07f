#!/usr/bin/env bash
# Installs the game into a scratch DESTDIR and checks that every file lands
# where desktops and software centres look for it: the exact file list, each
# theme icon at the size its folder names, and AppStream's compose (what
# distributions run to fill software centres) finding the launcher entry and
# an icon for the metainfo.
#
#   installed_tree_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/common.sh"

root=$work/root
install_into "$build" "$root"
expect_files installed_files "$root"

# A PNG's width and height sit big-endian at bytes 16 to 23 of its header.
for png in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    read -r signature < <(od -An -tx1 -N8 "$png" | tr -d ' ')
    [[ $signature == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [[ "${width}x$height" == "$size" ]] || fail "$png is ${width}x$height, in the $size folder"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/org.brawlvex.Brawlvex.svg" ||
    fail "the scalable icon is not an SVG drawing"

# The launcher entry names the icon and the program that were installed.
desktop=$root/usr/share/applications/org.brawlvex.Brawlvex.desktop
[[ $(desktop_value "$desktop" Icon) == org.brawlvex.Brawlvex ]] || fail "Icon= is not the installed icon's name"
[[ $(desktop_value "$desktop" Exec) == brawlvex ]] || fail "Exec= is not the installed program"
[[ -x $root/usr/bin/brawlvex ]] || fail "the program is not executable"

# The manual page in section 6, games, headed with the version and the date
# of its release, and the metainfo's newest release: both are NEWS's first
# entry, which is this version's.
version=$(project_version "$build")
news=$(dirname "$0")/../../NEWS
news_version=$(sed -n '1s/^Version //p' "$news")
news_date=$(sed -n '3s/^Released: //p' "$news")
header=$(zcat "$root/usr/share/man/man6/brawlvex.6.gz" | head -n 1)
[[ $header == ".TH BRAWLVEX 6 $news_date \"Brawlvex $version\" \"Games\"" && $news_version == "$version" ]] ||
    fail "the manual page's header is '$header'; NEWS's first entry is $news_version of $news_date"
grep -qF "<release type=\"stable\" version=\"$version\" date=\"$news_date\">" \
    "$root/usr/share/metainfo/org.brawlvex.Brawlvex.metainfo.xml" || fail "the metainfo's releases lack $version of $news_date"

appstream_validate validate-tree "$root" >"$work/validate-tree.log" 2>&1 ||
    { cat "$work/validate-tree.log" >&2; fail "appstreamcli validate-tree"; }

catalog=$work/catalog
rm -rf "$catalog"
# Compose reports the validator's issues too (asv-...), in colour whatever it
# is told. Where the metainfo names no home page, AppStream 1.0 and later warn
# of it, as appstream_validate explains, and that warning is no problem here.
compose_ok=1
appstreamcli compose --no-net --no-color --print-report=full --prefix=/usr \
    --origin=brawlvex --result-root="$catalog" "$root" >"$work/compose.log" 2>&1 || compose_ok=0
problems=$(sed 's/\x1b\[[0-9;]*m//g' "$work/compose.log" | grep -E '^ *[EW]: ' || true)
grep -q '<url type="homepage">' "$root/usr/share/metainfo/org.brawlvex.Brawlvex.metainfo.xml" ||
    problems=$(grep -vE '^ *W: asv-url-homepage-missing$' <<<"$problems" || true)
if ((!compose_ok)) || [[ -n $problems ]]; then
    cat "$work/compose.log" >&2
    fail "appstreamcli compose reports problems"
fi
entry=$(zcat "$catalog/usr/share/swcatalog/xml/brawlvex.xml.gz")
# The cached icon is a PNG up to AppStream 1.0, a JPEG XL from 1.2 (Debian
# unstable) on.
for expected in \
    '<launchable type="desktop-id">org\.brawlvex\.Brawlvex\.desktop</launchable>' \
    '<category>ActionGame</category>' \
    '<icon type="stock">org\.brawlvex\.Brawlvex</icon>' \
    '<icon type="cached" width="64" height="64">org\.brawlvex\.Brawlvex\.(png|jxl)</icon>' \
    '<binary>brawlvex</binary>'; do
    grep -qE "$expected" <<<"$entry" || { echo "$entry" >&2; fail "the software centre's entry lacks $expected"; }
done
echo "the installed tree is complete and found"
