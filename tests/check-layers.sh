#!/usr/bin/env bash
# Fails when a source file includes a header its folder may not use. The libraries'
# link lines (CMakeLists.txt) catch calls across the layering; this catches includes,
# which compile anywhere because every folder sees the whole tree.
#   check-layers.sh [SOURCE_ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# shell/'s screen protocol: what the game may use of shell/, and what uses nothing else.
protocol='shell/(State|FrameTime|LogicalPlane|Letterbox|Point3|HeapTrim|Redraw)\.(h|cpp)|shell/View\.h'
# The C library's heap control: switchState hands freed heap back between screens.
protocol_system='malloc\.h'
game_may_use='shell/(State|FrameTime|LogicalPlane|Point3|Redraw)\.h'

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

media_system='GL/(gl|glx)\.h|png\.h|jpeglib\.h|ft2build\.h|SDL2/[A-Za-z_]+\.h|dlfcn\.h'
shell_system='GL/(gl|glut|freeglut|glx)\.h|X11/(extensions/)?[A-Za-z0-9_]+\.h|poll\.h'

# Every source file on disk, new ones included; no git needed.
for file in $(find anim media shell game -maxdepth 1 -name '*.h' -o -name '*.cpp' | sort); do
  case $file in
  anim/*) check "$file" anim 'anim/[A-Za-z0-9_]+\.h' '' ;;
  media/*) check "$file" media 'media/[A-Za-z0-9_]+\.h' "$media_system" ;;
  shell/*)
    if [[ $file =~ ^($protocol)$ ]]; then
      check "$file" "the screen protocol" "$protocol" "$protocol_system"
    else
      check "$file" shell 'shell/[A-Za-z0-9_]+\.h|media/[A-Za-z0-9_]+\.h' "$shell_system"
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
