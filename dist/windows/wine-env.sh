# shellcheck shell=bash
# Sourced by the Windows checks (check-resources.sh, check-installer.sh): a Wine of
# their own, in a fresh prefix under a folder the caller owns, drawing on an Xvfb of
# its own and a home folder of its own, so that nothing touches the user's ~/.wine,
# desktop or menus.
#
#   . dist/windows/wine-env.sh
#   wine_start WORKDIR     # sets WINEPREFIX=WORKDIR/prefix, HOME=WORKDIR/home and
#                          # DISPLAY, and boots Wine
#   wine ...               # 64-bit Windows programs, as many as needed
#   wine_stop              # ends this prefix's wineserver and the Xvfb (by its pid)
#
# Needs Debian's wine (wine64 alone is enough: every program here is 64-bit) and
# Xvfb. No Mono or Gecko installer is asked for, and winemenubuilder, which
# would mirror Windows shortcuts into the user's Linux menus, is switched off.

wine_xvfb_pid=

wine_start() { # workdir
  local work=$1 displayfd
  for tool in wine wineserver wineboot Xvfb; do
    command -v "$tool" >/dev/null || {
      echo "wine-env: $tool is missing (apt-get install wine xvfb)" >&2
      return 2
    }
  done
  # Wine links the Windows desktop and documents folders to the home folder: a home
  # of its own keeps the checks' shortcuts off the user's desktop.
  export HOME="$work/home"
  mkdir -p "$HOME"
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
  # Xvfb names the display it found free on the descriptor it is given, here a FIFO
  # that the read below waits on; an Xvfb that fails closes it unwritten.
  displayfd="$work/display"
  rm -f "$displayfd"
  mkfifo "$displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfd" 2>"$work/xvfb.log" &
  wine_xvfb_pid=$!
  local number=
  read -r -t 30 number <"$displayfd" || true
  if [ -z "$number" ]; then
    echo "wine-env: Xvfb did not start ($(cat "$work/xvfb.log"))" >&2
    return 1
  fi
  export DISPLAY=":$number"
  wineboot -i >"$work/wineboot.log" 2>&1 || {
    echo "wine-env: wineboot failed (see $work/wineboot.log)" >&2
    return 1
  }
  wineserver -w
  # A crashing program ends with its exit code instead of a dialog nobody can close.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
}

wine_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
  fi
  if [ -n "$wine_xvfb_pid" ]; then
    kill "$wine_xvfb_pid" 2>/dev/null || true
    wait "$wine_xvfb_pid" 2>/dev/null || true
    wine_xvfb_pid=
  fi
}
