#!/usr/bin/env bash
# Plays a long session of rounds from a build folder and prints the game's resident memory
# as it goes, inside a virtual X display when none is present, with the same software GL
# and silent sound as the tests. SOAK_WRAPPER runs the game under a command such as
# heaptrack (see tests/bench/Soak.cpp).
# Usage: scripts/run-soak.sh BUILD_DIR [rounds]
set -euo pipefail
build=${1:?usage: run-soak.sh BUILD_DIR [rounds]}
shift
soak=$(cd "$build" && pwd)/tests/tattlewick_soak
exec "$(dirname "$0")/run-headless.sh" "$soak" "$@"
