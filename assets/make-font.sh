#!/usr/bin/env bash
# Makes data/comic.ttf, the game's lettering, from the Comic Neue package
# (fonts-comic-neue, SIL Open Font License 1.1), and keeps its licence beside it.
# The package ships OpenType (CFF) outlines; fontforge rewrites them as TrueType
# quadratic outlines, which is what the game's glyph builder is written against.
# Bold: its strokes stay readable when the glyphs are drawn about 25 pixels high.
# Usage: assets/make-font.sh [OUTPUT_DIR]   (default: data/ of this repo)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/data}
source_font=/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
copyright=/usr/share/doc/fonts-comic-neue/copyright

for f in "$source_font" "$copyright"; do
  if [ ! -r "$f" ]; then
    echo "make-font: $f is missing; install fonts-comic-neue (scripts/setup.sh assets)" >&2
    exit 1
  fi
done
command -v fontforge >/dev/null || { echo "make-font: fontforge is missing" >&2; exit 1; }

mkdir -p "$out"
# The OFL stays with the font. The Debian copyright file indents the licence text and
# marks blank lines with a lone "."; the licence file gives it back as plain text.
{
  echo "data/comic.ttf is Comic Neue Bold, converted from OpenType to TrueType outlines"
  echo "by assets/make-font.sh. Taken from the Debian package fonts-comic-neue."
  echo
  echo "Copyright 2014-2016 Craig Rozynski"
  echo "Copyright 2014 Hrant Papazian"
  echo "Copyright 2016 Brandon Schoech"
  echo
  awk '/^License: SIL-OFL-1.1/ {on = 1; next}
       on && /^[^ ]/ {exit}
       on {sub(/^  ?/, ""); if ($0 == ".") $0 = ""; print}' "$copyright"
} > "$out/comic-LICENSE.txt"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Fixed timestamps in the output, so a rerun gives the same bytes.
export SOURCE_DATE_EPOCH=0
fontforge -lang=ff -c 'Open($1); Generate($2)' "$source_font" "$tmp/comic.ttf" 2>"$tmp/log" || {
  cat "$tmp/log" >&2
  exit 1
}
mv "$tmp/comic.ttf" "$out/comic.ttf"
echo "make-font: wrote $out/comic.ttf and $out/comic-LICENSE.txt"
