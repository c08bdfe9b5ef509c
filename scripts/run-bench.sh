#!/usr/bin/env bash
# Prints the benchmark figures from a build folder, inside a virtual X display when none
# is present, with the same software GL and silent sound as the tests.
# Usage: scripts/run-bench.sh BUILD_DIR [runs]
set -euo pipefail
build=${1:?usage: run-bench.sh BUILD_DIR [runs]}
shift
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
export LIBGL_ALWAYS_SOFTWARE=1
bench=$(cd "$build" && pwd)/tests/tattlewick_bench
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
fi
exec "$bench" "$@"
