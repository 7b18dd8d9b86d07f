#!/usr/bin/env bash
# Rebuilds the game's pictures from the SVG drawings in src/, and the desktop's
# icons for the hicolor theme under data/icons/.
# Needs: bash, rsvg-convert (Debian: librsvg2-bin) and ImageMagick (Debian: imagemagick).
# Run from anywhere: bash assets/make-assets.sh [NAME...]  (no names: all of them)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
icons=$here/../data/icons/hicolor
app_id=org.brawlvex.Brawlvex
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v rsvg-convert >/dev/null || { echo "make-assets: rsvg-convert is missing" >&2; exit 1; }

# Debian's ImageMagick by its own name first: a `convert` earlier on PATH may
# be some other program, so each candidate must say what it is.
magick=
for candidate in convert-im6.q16 /usr/bin/convert convert; do
  if command -v "$candidate" >/dev/null && "$candidate" -version 2>/dev/null | grep -q ImageMagick; then
    magick=$candidate
    break
  fi
done
[ -n "$magick" ] || { echo "make-assets: ImageMagick's convert is missing" >&2; exit 1; }

# GIF and this icon hold one transparent colour, not degrees of it: a pixel at
# least half covered is drawn, the rest let the window through. No dithering:
# it would speckle the flat colours of the drawings.
one_bit_alpha=(-channel A -threshold 50% +channel +dither)

encode() {  # format in.png out
  case $1 in
    # 255 drawn colours and the transparent entry, which carries the main
    # window's background so a viewer that ignores transparency still shows
    # the picture on its own ground.
    gif) "$magick" "$2" "${one_bit_alpha[@]}" -colors 255 -transparent-color '#FFFFC0' "gif:$3" ;;
    # 15 drawn colours and black under the mask: a 4-bit bitmap with an AND mask.
    ico) "$magick" "$2" "${one_bit_alpha[@]}" -colors 15 "ico:$3" ;;
  esac
}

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
    encode "$format" "$work/$file.png" "$here/$file"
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
