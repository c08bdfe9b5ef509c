#!/bin/sh
# Starts or stops the display that the Windows build's GL suites draw on under Wine during
# one ctest run: an Xvfb of their own, never the display ctest was started from, as the
# Linux build's suites have (shared_display, which is a Linux program and not built here).
# CTest runs start before the first of their tests and stop after the last (the fixture
# wine-display, see WindowsSuites.cmake). Start writes the display's name (e.g. ":7") to
# FILE, which on-shared-display.sh reads before each test program, and the pid of the
# keeper that owns the Xvfb to FILE.pid. The Xvfb ends on stop, or when the ctest that
# started it ends, so a run that is cut short leaves none behind.
# Usage: wine-display.sh start|stop FILE
set -eu
file=$2
# Seconds that stop waits for the keeper and its Xvfb to end.
stop_timeout=10

case $1 in
start)
  rm -f "$file" "$file.pid"
  # CTest, which runs this command; the Xvfb must not outlive it.
  runner=$PPID
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/tattlewick-displayfd-XXXXXX")
  mkfifo "$fifo"
  # The keeper: Xvfb writes its display number to descriptor 3 once it takes clients. A
  # stop signal, or the end of ctest, ends the Xvfb and then the keeper. Its output goes
  # nowhere: CTest waits for every holder of the test's output to close it.
  # shellcheck disable=SC2016
  setsid sh -c '
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1" &
    xvfb=$!
    tail -s 0.2 --pid="$2" -f /dev/null &
    watch=$!
    trap "kill \$watch 2>/dev/null; kill \$xvfb 2>/dev/null; wait \$xvfb; exit 0" TERM INT HUP
    wait $watch
    kill $xvfb 2>/dev/null
    wait $xvfb
  ' keeper "$fifo" "$runner" </dev/null >/dev/null 2>&1 &
  keeper=$!
  # EOF, with no number, when Xvfb ends before it takes clients.
  number=
  read -r number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "wine-display: Xvfb did not start" >&2
    kill "$keeper" 2>/dev/null || true
    exit 1
  fi
  echo "$keeper" >"$file.pid"
  echo ":$number" >"$file.partial"
  mv "$file.partial" "$file"
  echo "The Windows GL suites draw on display :$number"
  ;;
stop)
  keeper=$(cat "$file.pid" 2>/dev/null || true)
  rm -f "$file" "$file.pid"
  # A pid left by a run killed outright may since belong to another program.
  if [ -z "$keeper" ] || ! grep -q keeper "/proc/$keeper/cmdline" 2>/dev/null; then
    echo "No display of the Windows GL suites was running"
    exit 0
  fi
  kill "$keeper"
  if ! timeout "$stop_timeout" tail -s 0.2 --pid="$keeper" -f /dev/null; then
    echo "wine-display: the keeper $keeper did not end" >&2
    exit 1
  fi
  ;;
*)
  echo "usage: wine-display.sh start|stop FILE" >&2
  exit 2
  ;;
esac
