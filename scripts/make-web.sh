#!/usr/bin/env bash
# Makes the browser's game (`make web`): builds it with Emscripten against the static
# libraries of scripts/build-web-libs.sh (built once, cached outside the clone), into a
# folder that is the whole site (cmake/WebPage.cmake lists its files). Any static web
# server can host that folder; scripts/serve-web.sh serves it here.
# `scripts/setup.sh web` installs the tools.
# Usage: scripts/make-web.sh [BUILD_DIR [WERROR]]   (defaults: build-web OFF)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${1:-build-web}
werror=${2:-OFF}

for tool in cmake emcmake emcc node; do
  command -v "$tool" >/dev/null || {
    echo "make-web: $tool is missing (scripts/setup.sh web)" >&2
    exit 1
  }
done
# Debian's Emscripten finds its JavaScript modules (acorn and others) among Debian's
# Node packages; a Node from elsewhere doesn't look there by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

prefix=$(scripts/build-web-libs.sh | tail -1)
emcmake cmake -S . -B "$build" -DTATTLEWICK_WEB_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DTATTLEWICK_WERROR="$werror" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "make-web: the site is $top/$build (scripts/serve-web.sh $build serves it)"
