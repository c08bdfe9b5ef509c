#!/usr/bin/env bash
# Fails when a source file includes a header its folder may not use. The libraries'
# link lines (CMakeLists.txt) catch calls across the layering; this catches includes,
# which compile anywhere because every folder sees the whole tree.
#   check-layers.sh [SOURCE_ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# shell/'s screen protocol: what the game may use of shell/, and what uses nothing else.
protocol='shell/(KeyAction|State|FrameTime|LogicalPlane|Letterbox|Point3|Redraw|Speech)\.(h|cpp)|shell/View\.h'
game_may_use='shell/(KeyAction|State|FrameTime|LogicalPlane|Point3|Redraw|Speech)\.h'

# Standard C and C++ headers: a bare name, like <vector> or <cstdio>.
standard='^[a-z_0-9]+$'

failures=0
fail() {
  echo "$1: includes $2, which $3 may not use"
  failures=$((failures + 1))
}

# check FILE LAYER PROJECT_PATTERN SYSTEM_PATTERN
# Project headers ("...") must match PROJECT_PATTERN, system headers (<...>) the
# standard ones or SYSTEM_PATTERN.
check() {
  local file=$1 layer=$2 project=$3 system=$4 line header
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      [[ $header =~ ^($project)$ ]] || fail "$file" "\"$header\"" "$layer"
    elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      [[ $header =~ $standard ]] && continue
      [[ -n $system && $header =~ ^($system)$ ]] || fail "$file" "<$header>" "$layer"
    fi
  done < "$file"
}

media_system='GL/(gl|glx)\.h|png\.h|jpeglib\.h|ft2build\.h|SDL2/[A-Za-z_]+\.h'
shell_system='GL/(gl|glut|freeglut)\.h'
# What each platform's own folder (platform/linux/, platform/windows/, ...) may use besides.
linux_system='GL/glx\.h|X11/(extensions/)?[A-Za-z0-9_]+\.h|poll\.h|dlfcn\.h|malloc\.h|fcntl\.h|unistd\.h|sys/stat\.h'
windows_system='windows\.h|shellscalingapi\.h|wtsapi32\.h|malloc\.h|io\.h|fcntl\.h'
web_system='emscripten\.h|emscripten/[a-z_]+\.h'
platform_system() {
  case $1 in
  */linux/*) echo "$linux_system" ;;
  */windows/*) echo "$windows_system" ;;
  */web/*) echo "$web_system" ;;
  esac
}
# The desktops' shared folder, which the Linux and Windows folders may use too.
desktop_project='platform/desktop/[A-Za-z0-9_]+\.h'
platform_project() {
  case $1 in
  platform/linux/* | platform/windows/*) echo "|$desktop_project" ;;
  esac
}

# Every source file on disk, new ones included; no git needed.
# A platform's folder may include its own headers and the shared ones of its layer.
for file in $(find anim media shell platform game -maxdepth 2 \( -name '*.h' -o -name '*.cpp' \) | sort); do
  platform=$(platform_system "$file")
  own=$(dirname "$file")
  case $file in
  anim/*) check "$file" anim 'anim/[A-Za-z0-9_]+\.h' '' ;;
  media/*)
    check "$file" "$own" "media/[A-Za-z0-9_]+\\.h|$own/[A-Za-z0-9_]+\\.h" \
      "$media_system${platform:+|$platform}"
    ;;
  shell/* | platform/*)
    if [[ $file =~ ^($protocol)$ ]]; then
      check "$file" "the screen protocol" "$protocol" ''
    else
      check "$file" "$own" \
        "shell/[A-Za-z0-9_]+\\.h|platform/[A-Za-z0-9_]+\\.h|media/[A-Za-z0-9_]+\\.h|$own/[A-Za-z0-9_]+\\.h$(platform_project "$file")" \
        "$shell_system${platform:+|$platform}"
    fi
    ;;
  game/*) check "$file" game "game/[A-Za-z0-9_]+\.h|anim/[A-Za-z0-9_]+\.h|media/[A-Za-z0-9_]+\.h|$game_may_use" '' ;;
  esac
done

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) across the layering"
  exit 1
fi
echo "layering: every include is allowed"
