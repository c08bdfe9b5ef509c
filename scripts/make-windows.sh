#!/usr/bin/env bash
# Makes the Windows game (`make windows`): cross-builds it with MinGW-w64 against the
# static libraries of scripts/build-windows-libs.sh (built once, cached outside the
# clone), then puts in the top folder
#   tattlewick-VERSION-win64.zip        the portable folder: Tattlewick.exe, its data, the
#                                       licence and README.txt, in a folder Tattlewick\
#   tattlewick-VERSION-win64-setup.exe  the installer (NSIS, dist/windows/installer.nsi)
# `scripts/setup.sh windows` installs the tools.
# Usage: scripts/make-windows.sh [BUILD_DIR [WERROR]]   (defaults: build-windows OFF)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${1:-build-windows}
werror=${2:-OFF}

for tool in cmake makensis zip wine; do
  command -v "$tool" >/dev/null || {
    echo "make-windows: $tool is missing (scripts/setup.sh windows)" >&2
    exit 1
  }
done

prefix=$(scripts/build-windows-libs.sh | tail -1)
# The tests are built too, to run under Wine; they are not in the zip or the installer.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/MinGW-w64.cmake" \
  -DTATTLEWICK_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DTATTLEWICK_WERROR="$werror" -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=tattlewick-$version-win64
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/Tattlewick" --strip >/dev/null

# The same bytes for the same sources: fixed times, sorted names, no extra attributes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-0}
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$top/$name.zip"
(cd "$stage" && find Tattlewick | LC_ALL=C sort | zip -X -q -9 "$top/$name.zip" -@)
echo "make-windows: wrote $top/$name.zip"

makensis -WX -V2 -DVERSION="$version" -DSTAGE="$top/$stage/Tattlewick" \
  -DOUTFILE="$top/$name-setup.exe" -DICON="$top/dist/windows/tattlewick.ico" \
  "$top/dist/windows/installer.nsi"
echo "make-windows: wrote $top/$name-setup.exe"
