#!/usr/bin/env bash
# Prints the Windows figures (`make bench-windows`): the zip's Tattlewick.exe under Wine
# beside SplashBaseline.exe, the cheapest Windows program doing the game's first job, and
# the sizes of the exe, the zip and the installer (see tests/bench/windows/WineBench.cpp
# for how to read them). Everything runs on an Xvfb of its own, in a Wine prefix of its
# own (made on first use, kept in the build folder) whose wineserver is started here,
# persistent, with Wine's services started once with their output going nowhere, and
# ended at the end with the Xvfb. Needs `make windows` first.
# Usage: scripts/run-windows-bench.sh [BUILD_DIR [runs]]   (build-windows, 5 runs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-windows}" && pwd)
runs=${2:-5}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
game=$build/stage/Tattlewick/Tattlewick.exe
baseline=$build/tests/SplashBaseline.exe
zip=$top/tattlewick-$version-win64.zip
installer=$top/tattlewick-$version-win64-setup.exe
for file in "$game" "$zip" "$installer"; do
  if [ ! -f "$file" ]; then
    echo "run-windows-bench: $file is missing (make windows)" >&2
    exit 1
  fi
done
if [ ! -f "$baseline" ]; then
  echo "run-windows-bench: $baseline was not built; the Windows build makes it when" \
    "tests/WindowsSuites.cmake includes bench/WindowsBench.cmake" >&2
  exit 1
fi

# The driver is a Linux program, built here when its source is newer.
work=$build/bench-windows
mkdir -p "$work"
driver=$work/wine-bench
source=$top/tests/bench/windows/WineBench.cpp
if [ ! -x "$driver" ] || [ "$source" -nt "$driver" ] ||
  [ "$top/tests/bench/FigureTable.h" -nt "$driver" ]; then
  c++ -std=c++17 -O2 -Wall -Wextra -I "$top/tests" -o "$driver" "$source" -lXdamage -lXtst -lX11
fi

export WINEPREFIX=$work/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=NUL
unset WAYLAND_DISPLAY

# A server that an interrupted bench left would hold the prefix; it is the bench's own.
wineserver -k 2>/dev/null || true
# The prefix, made once (on-wine.sh sets it up as the suites' is); then its transient
# server is let go, so that ours is the prefix's only one.
[ -f "$WINEPREFIX/.tattlewick-ready" ] || echo "run-windows-bench: making the Wine prefix (once)"
env -u DISPLAY "$top/tests/support/wine/on-wine.sh" "$WINEPREFIX" cmd /c exit \
  </dev/null >/dev/null 2>&1
wineserver -w

xvfb=
server=
finish() {
  exec 4>&-
  if [ -n "$server" ]; then
    wineserver -k 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM

rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
  </dev/null >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  grep -q . "$work/display" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q . "$work/display"; then
  echo "run-windows-bench: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=:$(head -1 "$work/display")
export DISPLAY

# In the foreground of its own job, so that its pid is the server's.
wineserver -f -p </dev/null >/dev/null 2>&1 &
server=$!
# Wine's services start with the first program and keep its output: this one's goes
# nowhere.
wine cmd /c exit </dev/null >/dev/null 2>&1
# Wine's desktop (explorer.exe /desktop) ends a second after the last program on it, and
# starting it again adds to the next program's launch. On Windows the desktop is always
# there: an idle cmd holds it for the whole bench, reading a pipe that stays empty until
# this script ends, so every launch finds it running.
rm -f "$work/desktop-hold"
mkfifo "$work/desktop-hold"
wine cmd <"$work/desktop-hold" >/dev/null 2>&1 &
exec 4>"$work/desktop-hold"

log=$work/programs.log
: >"$log"
"$driver" "$runs" "$game" "$baseline" "$zip" "$installer" "$server" "$log"
