#!/usr/bin/env bash
# The Windows packaging pieces checked end to end without the game's Windows build:
#   1. check-resources.sh: the resources, built into resource-probe.exe;
#   2. a stand-in stage folder as the build lays it out: resource-probe.exe as
#      Tattlewick.exe, everything under data/, LICENSE, and README.txt configured
#      from README.txt.in with CRLF lines; then makensis builds the installer;
#   3. check-installer.sh on that installer;
#   4. an upgrade: an earlier installer whose stage had one more file, with the
#      desktop shortcut, then this one over it: the file the new version no longer has
#      must be gone, the shortcut kept, and the uninstall must still leave nothing.
#
#   dist/windows/check-packaging.sh [WORKDIR]
#
# WORKDIR (a new temporary folder by default, removed at the end) keeps the stage and
# the installers. Prints PASS or FAIL for each check and exits non-zero if any failed.
# Needs what check-resources.sh needs, and nsis.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
command -v makensis >/dev/null || {
  echo "check-packaging: makensis is missing (apt-get install nsis)" >&2
  exit 2
}

if [ $# -ge 1 ]; then
  mkdir -p "$1"
  work=$(cd "$1" && pwd)
  keep=1
else
  work=$(mktemp -d)
  keep=0
fi
# shellcheck source=dist/windows/wine-env.sh
. "$here/wine-env.sh"
cleanup() {
  wine_stop
  [ "$keep" -eq 1 ] || rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/check-report.sh
. "$top/scripts/check-report.sh"
run() { # step command...: a whole script's verdict, its output as it goes
  local step=$1
  shift
  echo "== $step"
  if "$@"; then pass "$step"; else fail "$step"; fi
}

version=$(sed -n 's/^project(Tattlewick VERSION \([0-9][0-9.]*\).*/\1/p' "$top/CMakeLists.txt")

run "check-resources.sh" "$here/check-resources.sh" "$work/resources"
[ -f "$work/resources/resource-probe.exe" ] || exit 1

echo "== the stand-in stage and its installer"
stage="$work/stage"
rm -rf "$stage"
mkdir -p "$stage"
cp -R "$top/data/." "$stage/"
cp "$work/resources/resource-probe.exe" "$stage/Tattlewick.exe"
cp "$top/LICENSE" "$stage/LICENSE"
cat >"$work/readme.cmake" <<'EOF'
configure_file(${IN} ${OUT} @ONLY NEWLINE_STYLE CRLF)
EOF
cmake -DIN="$here/README.txt.in" -DOUT="$stage/README.txt" -DPROJECT_VERSION="$version" \
  -P "$work/readme.cmake"

build_installer() { # stage version outfile
  local command=(makensis -WX -V2 "-DVERSION=$2" "-DSTAGE=$1" "-DOUTFILE=$3"
    "-DICON=$here/tattlewick.ico" "$here/installer.nsi")
  echo "      ${command[*]}"
  "${command[@]}"
}
installer="$work/tattlewick-$version-win64-setup.exe"
check "makensis builds $(basename "$installer")" build_installer "$stage" "$version" "$installer"
[ -f "$installer" ] || exit 1

run "check-installer.sh" "$here/check-installer.sh" "$installer" "$version"

echo "== an upgrade over an earlier install that had one more file"
earlier_stage="$work/earlier-stage"
rm -rf "$earlier_stage"
cp -R "$stage" "$earlier_stage"
echo "a picture the new version no longer has" >"$earlier_stage/img/retired.png"
earlier="$work/tattlewick-0.9.0-win64-setup.exe"
check "makensis builds the earlier installer" \
  build_installer "$earlier_stage" 0.9.0 "$earlier"

wine_start "$work/upgrade" || exit 1
game_dir=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')\\Programs\\Tattlewick")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tattlewick'
desktop=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' | tr -d '\r')\Desktop\Tattlewick.lnk")
wine "$earlier" /S /DESKTOPSHORTCUT && wineserver -w
check "the earlier version installed its extra file" test -f "$game_dir/img/retired.png"
wine "$installer" /S && wineserver -w
check "the new version's install removed it" test ! -e "$game_dir/img/retired.png"
check "the desktop shortcut the earlier version made is kept" test -f "$desktop"
check "the new version's files are there" test -f "$game_dir/img/splash.jpg"
check "the entry names the new version" \
  sh -c 'wine reg query "$1" /v DisplayVersion | tr -d "\r" | grep -q "REG_SZ    $2\$"' sh "$key" "$version"
wine "$game_dir/uninstall.exe" /S && wineserver -w
check "its uninstall leaves no folder" test ! -e "$game_dir"
check "its uninstall leaves no entry" sh -c '! wine reg query "$1" >/dev/null 2>&1' sh "$key"

if [ "$failures" -eq 0 ]; then
  echo "check-packaging: all passed"
else
  echo "check-packaging: FAILED ($failures)"
  exit 1
fi
