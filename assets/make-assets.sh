#!/usr/bin/env bash
# Rebuilds the game's pictures from the SVG drawings in src/, and the desktop's
# icons for the hicolor theme under data/icons/.
# Needs: bash, rsvg-convert (Debian: librsvg2-bin) and python3 (standard library only).
# Run from anywhere: bash assets/make-assets.sh [NAME...]  (no names: all of them)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
icons=$here/../data/icons/hicolor
app_id=org.brawlvex.Brawlvex
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in rsvg-convert python3; do
  command -v "$tool" >/dev/null || { echo "make-assets: $tool is missing" >&2; exit 1; }
done

# Each picture at its designed size and, drawn again from the same source, at
# twice that for screens with a device pixel ratio of 2; Qt picks the "@2x"
# file by its name.
# name  width  height  format
while read -r name width height format; do
  if [ $# -gt 0 ] && ! [[ " $* " == *" $name "* ]]; then continue; fi
  for scale in 1 2; do
    file=$name$([ "$scale" -eq 1 ] || echo "@${scale}x").$format
    rsvg-convert --width $((width * scale)) --height $((height * scale)) --format png \
      --output "$work/$file.png" "$here/src/$name.svg"
    python3 "$here/encode.py" "$format" "$work/$file.png" "$here/$file"
    echo "made assets/$file ($((width * scale))x$((height * scale)))"
  done
done <<'LIST'
brawlvex    32  32  ico
portrait   113 128  gif
lion       150  94  gif
orc        130 109  gif
fire_devil 124 128  gif
dragon     143 130  gif
demon      136 160  gif
LIST

# The launcher's icon in every size a desktop asks the theme for, plus the
# drawing itself for the sizes in between.
if [ $# -eq 0 ] || [[ " $* " == *" brawlvex "* ]]; then
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x$size/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
      --output "$icons/${size}x$size/apps/$app_id.png" "$here/src/brawlvex.svg"
  done
  mkdir -p "$icons/scalable/apps"
  cp "$here/src/brawlvex.svg" "$icons/scalable/apps/$app_id.svg"
  echo "made data/icons/hicolor/*/apps/$app_id.{png,svg}"
fi
