#!/usr/bin/env bash
# Prints the benchmark figures from a build folder: the game beside the baseline program,
# each started on an X server of its own, with the same software GL and silent sound as
# the tests (see tests/bench/Benchmark.cpp for how to read them). Inside a virtual X
# display when none is present, so the bench needs no desktop of its own.
# Usage: scripts/run-bench.sh BUILD_DIR [runs]   (5 runs by default)
set -euo pipefail
build=${1:?usage: run-bench.sh BUILD_DIR [runs]}
shift
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
export LIBGL_ALWAYS_SOFTWARE=1
bench=$(cd "$build" && pwd)/tests/tattlewick_bench
if [ ! -x "$bench" ]; then
  echo "run-bench: $bench was not built (libjpeg or libpng headers missing? see scripts/setup.sh)" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
fi
exec "$bench" "$@"
