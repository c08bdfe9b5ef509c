#!/bin/sh
# Runs a Windows program under Wine for the tests, in a Wine prefix of the build's own
# (made on first use, under a lock, as several tests may start at once), never the
# user's ~/.wine: no crash dialog (a crashed test would wait on it for ever), no
# download prompts for .NET or a browser engine, no entries in the user's menus, Wine's
# own messages off. The display is the caller's DISPLAY, or none.
# Usage: on-wine.sh WINEPREFIX PROGRAM [arguments]
#        on-wine.sh WINEPREFIX     only makes the prefix, if it isn't made yet
set -eu
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/.tattlewick-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.tattlewick-ready" ]; then
      DISPLAY='' wineboot --init >/dev/null 2>&1
      DISPLAY='' wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
        /t REG_DWORD /d 0 /f >/dev/null 2>&1
      wineserver --wait
      touch "$WINEPREFIX/.tattlewick-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
[ $# -gt 0 ] || exit 0
exec wine "$@"
