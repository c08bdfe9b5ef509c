#!/usr/bin/env bash
# Regenerates everything the game reads under data/ from the sources in assets/:
# the font (assets/make-font.sh), the pictures (assets/art/*.svg, rendered with
# rsvg-convert), the desktop icons in dist/icons/, the Windows icon and installer
# picture in dist/windows/ (the icon packed by assets/make-ico.py), the web page's icons
# in dist/web/, the sounds (assets/make-sounds.py, encoded with lame), and the layout
# previews under docs/.
# Run from anywhere; `make assets` installs the tools. Reruns give the same bytes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
art=assets/art
img=data/img
snd=data/sounds
docs=docs
export SOURCE_DATE_EPOCH=0

for tool in rsvg-convert convert lame python3; do
  command -v "$tool" >/dev/null || { echo "make-assets: $tool is missing (scripts/setup.sh assets)" >&2; exit 1; }
done
fc-list 'Comic Neue' | grep -q . || { echo "make-assets: the Comic Neue font is missing (fonts-comic-neue)" >&2; exit 1; }

if [ -f assets/make-font.sh ]; then
  bash assets/make-font.sh
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$img" "$snd" "$docs"

# Every picture at three scales: the 1x set in img/ (sized for the 800 by 600 window),
# and 2x and 4x sets in img/2x/ and img/4x/, of twice and four times the pixels a side,
# which the game draws where the window is larger (a 4K screen's plane is 3.6 times the
# 800 by 600 one). All sides stay powers of two.
scales=(1 2 4)
folder() { # scale
  if [ "$1" = 1 ]; then echo "$img"; else echo "$img/${1}x"; fi
}
for scale in "${scales[@]}"; do mkdir -p "$(folder "$scale")"; done

# Pictures with transparency: SVG size in logical units, PNG size in power-of-two pixels
# at 1x.
png() { # name width height
  for scale in "${scales[@]}"; do
    rsvg-convert -w $(($2 * scale)) -h $(($3 * scale)) "$art/$1.svg" -o "$(folder "$scale")/$1.png"
  done
}
png paper 512 512
png speech1 512 256
png button 256 128
png button2 256 128
png chooseBox 512 512
png confirm 64 64
png confirm2 64 64
png cancel 64 64
png cancel2 64 64
png playAgain 256 64

# Full-screen pictures: 800x800 squares of which the window shows the middle band, 1024
# pixels a side at 1x.
for name in splash instructions end bg; do
  for scale in "${scales[@]}"; do
    side=$((1024 * scale))
    rsvg-convert -w $side -h $side -b '#ffffff' "$art/$name.svg" -o "$tmp/$name.png"
    convert "$tmp/$name.png" -strip -sampling-factor 2x2 -quality 90 "$(folder "$scale")/$name.jpg"
  done
done
echo "make-assets: wrote the pictures in $img"

# The desktop menu's icon at the sizes installed in the hicolor theme (the SVG is
# installed too); stripped of ImageMagick's dates, so reruns give the same bytes.
mkdir -p dist/icons
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$art/icon.svg" -o "$tmp/icon-$size.png"
  convert "$tmp/icon-$size.png" -strip -define png:exclude-chunks=date,time "dist/icons/$size.png"
done

# The page's favicon (32) and its web app manifest's icons (192 and 512, and their
# maskable variants), which a browser shows when the page is installed as an app.
mkdir -p dist/web
for size in 32 192 512; do
  rsvg-convert -w "$size" -h "$size" "$art/icon.svg" -o "$tmp/web-$size.png"
  convert "$tmp/web-$size.png" -strip -define png:exclude-chunks=date,time "dist/web/icon-$size.png"
done
# The same icons as Android's launcher masks them, to a circle or a rounded square of
# its own: full-bleed plum, with the drawing inside the circle that every mask keeps
# (80 % of the side across). The note's farthest corner, with its stroke and shadow, is
# some 136 of the icon's 256 units from its centre, so at 11/16 of the side it reaches
# 0.37 of the side from the centre, inside the circle's 0.4.
for size in 192 512; do
  inner=$((size * 11 / 16))
  rsvg-convert -w "$inner" -h "$inner" "$art/icon.svg" -o "$tmp/maskable-$size.png"
  convert -size "${size}x$size" xc:'#2a1f36' "$tmp/maskable-$size.png" -gravity center -composite \
    -alpha off -depth 8 -strip -define png:exclude-chunks=date,time "dist/web/icon-maskable-$size.png"
done

# The Windows icon, one file with the sizes Explorer, the taskbar and the window's title
# bar ask for (dist/windows/Tattlewick.rc.in builds it into the game as GLUT_ICON).
mkdir -p dist/windows
ico_pictures=()
for size in 16 24 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" "$art/icon.svg" -o "$tmp/ico-$size.png"
  ico_pictures+=("$tmp/ico-$size.png")
done
python3 assets/make-ico.py dist/windows/tattlewick.ico "${ico_pictures[@]}"
# The picture down the side of the installer's welcome and finish pages: a 24-bit BMP,
# the only kind the installer shows there.
rsvg-convert -w 164 -h 314 "$art/installer.svg" -o "$tmp/installer.png"
convert "$tmp/installer.png" -alpha off -type TrueColor "BMP3:dist/windows/installer.bmp"

# Sounds: 44.1 kHz mono MP3. lame records its delay and padding in the LAME tag,
# which the game's decoder honours, so the loop comes back sample for sample.
python3 assets/make-sounds.py "$tmp"
for name in bg slide laugh; do
  lame --quiet -q 2 -b 128 -m m --resample 44.1 "$tmp/$name.wav" "$snd/$name.mp3"
done
echo "make-assets: wrote the sounds in $snd"

# The loop's join, checked on what SDL2_mixer decodes (needs a C compiler and the
# SDL2_mixer headers, which building the game needs anyway).
if command -v cc >/dev/null && pkg-config --exists SDL2_mixer 2>/dev/null; then
  # shellcheck disable=SC2046
  cc -O1 -o "$tmp/check-loop" assets/check-loop.c $(pkg-config --cflags --libs SDL2_mixer)
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$tmp/check-loop" "$snd/bg.mp3" "$tmp/bg.raw" 2>/dev/null
  python3 assets/check-loop.py "$tmp/bg.wav" "$tmp/bg.raw"
else
  echo "make-assets: no C compiler or SDL2_mixer headers; the loop's join is not checked"
fi

# Layout previews: drawings of the live screen with the longest names and the click areas,
# to check the art (docs/README.md). The screenshots and the README's picture come from the
# real game instead: scripts/take-screenshots.sh (`make screenshots`).
python3 assets/make-previews.py "$img" "$tmp"
for svg in "$tmp"/layout-*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert "$svg" -o "$docs/$name.png"
done
echo "make-assets: wrote the layout previews in $docs"
