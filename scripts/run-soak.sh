#!/usr/bin/env bash
# Plays a long session of rounds from a build folder and prints the game's resident memory
# as it goes, inside a virtual X display when none is present, with the same software GL
# and silent sound as the tests. SOAK_WRAPPER runs the game under a command such as
# heaptrack (see tests/bench/Soak.cpp).
# Usage: scripts/run-soak.sh BUILD_DIR [rounds]
set -euo pipefail
build=${1:?usage: run-soak.sh BUILD_DIR [rounds]}
shift
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
export LIBGL_ALWAYS_SOFTWARE=1
soak=$(cd "$build" && pwd)/tests/tattlewick_soak
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$soak" "$@"
fi
exec "$soak" "$@"
