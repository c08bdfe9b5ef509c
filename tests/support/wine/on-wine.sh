#!/bin/sh
# Runs a Windows program under Wine for the tests, in a Wine prefix of the build's own
# (made on first use, under a lock, as several tests may start at once), never the
# user's ~/.wine: no crash dialog (a crashed test would wait on it for ever), no
# download prompts for .NET or a browser engine, Wine's own messages off. With
# DISPLAY_FILE readable, on the display shared_display started, as the GL suites run on
# Linux; otherwise with no display at all.
# Usage: on-wine.sh WINEPREFIX DISPLAY_FILE PROGRAM [arguments]
set -eu
WINEPREFIX=$1
file=$2
shift 2
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ -r "$file" ]; then
  DISPLAY=$(cat "$file")
  export DISPLAY
fi
if [ ! -f "$WINEPREFIX/.tattlewick-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.tattlewick-ready" ]; then
      wineboot --init >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1
      wineserver --wait
      touch "$WINEPREFIX/.tattlewick-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
