#!/bin/sh
# Starts or stops the Wine server of the tests' prefix, for CTest's fixture around the
# suites that run under Wine. Started here, persistent, with Wine's own services (which
# it starts with the first program) writing to nowhere: a service started by a test's
# program would keep that test's output pipe, and CTest waiting on it, open for good.
# A persistent server also saves every test program Wine's start-up of some seconds.
# With DISPLAY_FILE (wine-display.sh's), that first program runs on the display named
# there, and with it Wine's desktop, which every later window of the prefix belongs to;
# without one the desktop has no screen, as the windowless suites need none.
# Usage: wine-server.sh start WINEPREFIX [DISPLAY_FILE] | stop WINEPREFIX
set -eu
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=$2
export WINEPREFIX
case $1 in
start)
  display=
  if [ $# -ge 3 ]; then
    display=$(cat "$3")
  fi
  # A new prefix is made first (by on-wine.sh, on first use): the server runs in it.
  env -u DISPLAY -u WAYLAND_DISPLAY "$here/on-wine.sh" "$WINEPREFIX" </dev/null >/dev/null 2>&1
  # A server without persistence may still be running, started by CTest's listing of the
  # tests just before: it would refuse a second one, and keep its desktop.
  wineserver -k 2>/dev/null || true
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} \
    "$here/on-wine.sh" "$WINEPREFIX" cmd /c exit </dev/null >/dev/null 2>&1
  ;;
stop)
  wineserver -k 2>/dev/null || true
  ;;
*)
  echo "usage: wine-server.sh start WINEPREFIX [DISPLAY_FILE] | stop WINEPREFIX" >&2
  exit 2
  ;;
esac
