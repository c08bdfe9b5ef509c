#!/usr/bin/env bash
# Runs the whole suite from a build folder, two tests at a time, with the sanitizers'
# settings. Nothing here concerns the display or the sound: CTest itself gives every suite
# software GL and disk sound, and the GL suites an Xvfb of their own, never the display this
# is run from (tests/CMakeLists.txt), so a plain `ctest` in the build folder runs the same.
# Usage: scripts/run-tests.sh BUILD_DIR [extra ctest arguments]
set -euo pipefail
build=${1:?usage: run-tests.sh BUILD_DIR}
shift
top=$(cd "$(dirname "$0")/.." && pwd)

# Leak checks only where no GL driver is loaded (see tests/CMakeLists.txt): Mesa's driver
# is unloaded before the check runs, so its own allocations can't be told from ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cd "$build"
exec ctest --output-on-failure -j 2 "$@"
