#!/usr/bin/env bash
# Serves the browser's game on this machine only (`make web-run`): the site folder that
# `make web` built, as any static web server would, on 127.0.0.1. Prints the address to
# open; Ctrl+C stops it.
# Usage: scripts/serve-web.sh [BUILD_DIR [PORT]]   (defaults: build-web 8080)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
site=$(cd "$top" && cd "${1:-build-web}" && pwd)
port=${2:-8080}
[ -f "$site/index.html" ] || {
  echo "serve-web: no site in $site; run make web first" >&2
  exit 1
}
echo "serve-web: Tattlewick is at http://127.0.0.1:$port/ (Ctrl+C stops)"
# Python's server knows .wasm's type (application/wasm), which the browser's quick
# compile of the game asks for.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
