#!/usr/bin/env bash
# Plays a round of the real game from a build folder and saves what its 800 by 600 window
# showed as docs/screenshots/: title.png, sheet.png (a rumor sheet standing with its
# answer), panel.png (the guess panel, a name chosen on each side) and verdict.png
# (tests/tools/Screenshots.cpp). Then makes the README's picture, docs/readme.png: the
# title and the sheet side by side at half size. The deal is random, so each run shows
# other names. The game runs as the tests run it: software GL, sound into a file, on an
# X display of its own.
# Needs what the tests need (scripts/setup.sh test) and ImageMagick's convert, from
# `scripts/setup.sh assets`.
# Usage: scripts/take-screenshots.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: take-screenshots.sh BUILD_DIR}
top=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$build" && pwd)/tests/tools/tattlewick_screenshots
docs=$top/docs
# Above this many bytes a picture is kept in 256 colours instead of all of them: the title
# (a painting that went through JPEG) does not fit losslessly, and looks the same.
most_bytes=300000

if [ ! -x "$program" ]; then
  echo "take-screenshots: no $program; build the tests first (make build)" >&2
  exit 1
fi
if ! command -v convert >/dev/null; then
  echo "take-screenshots: ImageMagick's convert is missing (scripts/setup.sh assets)" >&2
  exit 1
fi

# Taken into a folder of their own first, so a failed run leaves the pictures as they were.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$top/scripts/run-headless.sh" "$program" "$tmp/raw"

# small IN OUT: IN as a PNG with no metadata (no dates either, so the bytes depend on the
# pixels alone) at zlib's strongest setting, in 256 colours if it is still too big.
small() {
  convert "$1" -strip -define png:exclude-chunks=date,time -quality 95 "$2"
  if [ "$(stat -c %s "$2")" -gt "$most_bytes" ]; then
    convert "$1" -strip +dither -colors 256 -define png:exclude-chunks=date,time -quality 95 "$2"
  fi
}

mkdir -p "$tmp/shots"
for name in title sheet panel verdict; do
  small "$tmp/raw/$name.png" "$tmp/shots/$name.png"
done
convert "$tmp/raw/title.png" "$tmp/raw/sheet.png" -resize 50% +append +repage "$tmp/readme-full.png"
small "$tmp/readme-full.png" "$tmp/readme.png"

mkdir -p "$docs/screenshots"
mv "$tmp"/shots/*.png "$docs/screenshots/"
mv "$tmp/readme.png" "$docs/readme.png"
for file in "$docs"/screenshots/{title,sheet,panel,verdict}.png "$docs/readme.png"; do
  echo "take-screenshots: wrote ${file#"$top"/} ($(stat -c %s "$file") bytes)"
done
