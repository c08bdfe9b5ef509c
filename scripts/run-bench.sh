#!/usr/bin/env bash
# Prints the benchmark figures from a build folder: the game beside the baseline program,
# each started on an X server of its own, with the same software GL and silent sound as
# the tests (see tests/bench/Benchmark.cpp for how to read them). Inside a virtual X
# display when none is present, so the bench needs no desktop of its own.
# Usage: scripts/run-bench.sh BUILD_DIR [runs]   (5 runs by default)
set -euo pipefail
build=${1:?usage: run-bench.sh BUILD_DIR [runs]}
shift
bench=$(cd "$build" && pwd)/tests/tattlewick_bench
if [ ! -x "$bench" ]; then
  echo "run-bench: $bench was not built (is the build configured with BUILD_TESTING=OFF?)" >&2
  exit 1
fi
exec "$(dirname "$0")/run-headless.sh" "$bench" "$@"
