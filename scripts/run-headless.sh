#!/usr/bin/env bash
# Runs a command as the bench, the soak and other scripts run the game: Mesa's software
# GL, the same on every machine; sound written by SDL into a file rather than to a sound
# card; and inside a virtual X display (Xvfb) when none is present. The tests get the same
# from CTest itself, with an Xvfb of their own (tests/CMakeLists.txt).
# Usage: scripts/run-headless.sh COMMAND [arguments]
set -euo pipefail
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
export LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec "$@"
