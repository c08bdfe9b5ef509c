#!/bin/sh
# Starts or stops the Wine server of the tests' prefix, for CTest's fixture around the
# suites that run under Wine. Started here, persistent, with Wine's own services (which
# it starts with the first program) writing to nowhere: a service started by a test's
# program would keep that test's output pipe, and CTest waiting on it, open for good.
# A persistent server also saves every test program Wine's start-up of some seconds.
# Usage: wine-server.sh start|stop WINEPREFIX
set -eu
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=$2
export WINEPREFIX
case $1 in
start)
  wineserver -p </dev/null >/dev/null 2>&1
  env -u DISPLAY -u WAYLAND_DISPLAY "$here/on-wine.sh" "$WINEPREFIX" cmd /c exit \
    </dev/null >/dev/null 2>&1
  ;;
stop)
  wineserver -k 2>/dev/null || true
  ;;
*)
  echo "usage: wine-server.sh start|stop WINEPREFIX" >&2
  exit 2
  ;;
esac
