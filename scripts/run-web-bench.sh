#!/usr/bin/env bash
# Prints the browser's figures (`make bench-web`): the site that `make web` built, in
# headless Chromium, on an 800x600 page, on the same page at 2 device pixels to the CSS
# pixel (the larger pictures it fetches) and on an emulated phone, beside the splash page,
# the cheapest page doing the game's first job (see tests/bench/web/WebBench.mjs for how
# to read them). The splash page is built here,
# when its sources are newer, with the game's emcc, its link flags and its libjpeg, into
# the bench's own folder (BUILD_DIR/bench-web). Needs `make web` first, Debian's Chromium
# and tests/web's node_modules (`npm ci` there).
# Usage: scripts/run-web-bench.sh [BUILD_DIR [runs]]   (build-web, 5 runs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-web}" && pwd)
runs=${2:-5}

for file in index.html tattlewick.js tattlewick.wasm tattlewick.data CMakeCache.txt; do
  if [ ! -f "$build/$file" ]; then
    echo "run-web-bench: $build/$file is missing (make web)" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/chromium ]; then
  echo "run-web-bench: /usr/bin/chromium is missing (apt-get install chromium)" >&2
  exit 1
fi
if [ ! -d "$top/tests/web/node_modules/playwright-core" ]; then
  echo "run-web-bench: playwright-core is missing (cd tests/web && npm ci)" >&2
  exit 1
fi
# The libraries the game was linked with: the splash page takes its libjpeg.
prefix=$(sed -n 's/^TATTLEWICK_WEB_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ ! -f "$prefix/lib/libjpeg.a" ]; then
  echo "run-web-bench: no libjpeg.a in the game's library prefix '$prefix' (make web)" >&2
  exit 1
fi
# Debian's Emscripten finds its JavaScript modules among Debian's Node packages.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

site=$build/bench-web/site
mkdir -p "$site"
page=$top/tests/bench/web
splash=$top/data/img/splash.jpg
if [ ! -f "$site/splash-page.wasm" ]; then
  stale=yes
else
  stale=$(find "$page/SplashPage.c" "$splash" "$0" -newer "$site/splash-page.wasm" | head -1)
fi
if [ -n "$stale" ]; then
  # The game's flags: its Release build's optimisation, and the link options of
  # cmake/WebPage.cmake and of its GL (the legacy GL emulation); its data is the splash.
  emcc -O3 -Wall -Wextra -Werror -I "$prefix/include" "$page/SplashPage.c" "$prefix/lib/libjpeg.a" \
    -sLEGACY_GL_EMULATION=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web \
    --preload-file "$splash@/img/splash.jpg" -o "$site/splash-page.js"
fi
cp "$page/index.html" "$site/index.html"

node "$page/WebBench.mjs" "$runs" "$build" "$site"
