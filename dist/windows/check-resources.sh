#!/usr/bin/env bash
# Checks the game's Windows resources as Windows reads them: configures
# Tattlewick.rc.in and Tattlewick.manifest.in with CMake's configure_file, as the
# build does, compiles them with MinGW-w64's windres, links them into
# resource-probe.c and runs that under Wine (wine-env.sh). The probe loads GLUT_ICON
# as freeglut does, reads the version information and the manifest back, reports the
# Windows version and code page the manifest gets it, and draws every icon size,
# which is compared with assets/art/icon.svg rendered at that size. (Wine 8 reports
# the same DPI awareness with or without a manifest, so that part is read by nobody
# here but Windows itself.)
#
#   dist/windows/check-resources.sh [WORKDIR]
#
# WORKDIR (a new temporary folder by default, removed at the end) keeps the configured
# files and resource-probe.exe, a small 64-bit program carrying the game's resources,
# which check-packaging.sh stages as a stand-in Tattlewick.exe.
# Prints PASS or FAIL for each check and exits non-zero if any failed. Needs cmake,
# binutils-mingw-w64-x86-64, gcc-mingw-w64-x86-64-posix, wine, xvfb, librsvg2-bin,
# imagemagick and python3.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

for tool in cmake x86_64-w64-mingw32-windres x86_64-w64-mingw32-gcc-posix \
  x86_64-w64-mingw32-objdump rsvg-convert python3; do
  command -v "$tool" >/dev/null || {
    echo "check-resources: $tool is missing" >&2
    exit 2
  }
done
# ImageMagick's own convert: /usr/local/bin may hold a stand-in of that name.
magick=/usr/bin/convert
[ -x "$magick" ] || magick=$(command -v convert) || {
  echo "check-resources: ImageMagick's convert is missing" >&2
  exit 2
}

if [ $# -ge 1 ]; then
  work=$1
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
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

# The version exactly as project() sets it, for configure_file.
version=$(sed -n 's/^project(Tattlewick VERSION \([0-9][0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
IFS=. read -r major minor patch <<<"$version"
[ -n "$patch" ] || {
  echo "check-resources: no MAJOR.MINOR.PATCH version in project() in CMakeLists.txt" >&2
  exit 2
}
echo "check-resources: version $version, in $work"

cat >"$work/configure.cmake" <<'EOF'
configure_file(${SOURCE}/Tattlewick.rc.in ${OUT}/Tattlewick.rc @ONLY)
configure_file(${SOURCE}/Tattlewick.manifest.in ${OUT}/Tattlewick.manifest @ONLY)
EOF
mkdir -p "$work/res"
cmake -DSOURCE="$here" -DOUT="$work/res" -DTATTLEWICK_WINDOWS_DIST="$here" \
  -DPROJECT_VERSION="$version" -DPROJECT_VERSION_MAJOR="$major" \
  -DPROJECT_VERSION_MINOR="$minor" -DPROJECT_VERSION_PATCH="$patch" \
  -P "$work/configure.cmake" || exit 1
check "every @VARIABLE@ in the .rc and the manifest is filled" \
  sh -c '! grep -n "@[A-Z_]*@" "$1"/Tattlewick.rc "$1"/Tattlewick.manifest' sh "$work/res"

# The manifest is XML that Windows must parse, or the game does not start at all.
check "the manifest is well-formed XML" python3 -c '
import sys, xml.dom.minidom
xml.dom.minidom.parse(sys.argv[1])' "$work/res/Tattlewick.manifest"

# Compiled from another folder, as a build does: windres finds the manifest beside
# the .rc and the icon by its absolute path.
mkdir -p "$work/obj"
check "windres compiles Tattlewick.rc" \
  sh -c 'cd "$1/obj" && x86_64-w64-mingw32-windres -O coff "$1/res/Tattlewick.rc" Tattlewick.res.o' \
  sh "$work"
check "resource-probe.exe links with the resources" \
  x86_64-w64-mingw32-gcc-posix -municode -O1 -Wall -Werror -o "$work/resource-probe.exe" \
  "$here/resource-probe.c" "$work/obj/Tattlewick.res.o" -lversion -lgdi32 -luser32
[ -f "$work/resource-probe.exe" ] || {
  echo "check-resources: FAILED ($failures)"
  exit 1
}
check "the probe has a resource directory" \
  sh -c 'x86_64-w64-mingw32-objdump -p "$1" | grep -q "Resource Directory \[\.rsrc\]"' \
  sh "$work/resource-probe.exe"

wine_start "$work" || exit 1
# Wine then reports Windows 10 to a program whose manifest declares it, and Windows 8
# to one that does not.
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null
mkdir -p "$work/icons"
wine "$work/resource-probe.exe" "$(winepath -w "$work/icons")" >"$work/probe.txt" 2>"$work/probe.err"
status=$?
tr -d '\r' <"$work/probe.txt" >"$work/probe.lf"
sed 's/^/      /' "$work/probe.lf"
check "the probe ran under Wine (exit $status)" test "$status" -eq 0

expect() { # key value
  check "$1 is $2" grep -qxF "$1=$2" "$work/probe.lf"
}
expect LoadIconGLUT_ICON found
expect FixedFileVersion "$major.$minor.$patch.0"
expect FixedProductVersion "$major.$minor.$patch.0"
expect FileVersion "$major.$minor.$patch.0"
expect ProductVersion "$major.$minor.$patch.0"
expect CompanyName "The Tattlewick developers"
expect FileDescription Tattlewick
expect ProductName Tattlewick
expect OriginalFilename Tattlewick.exe
# The notice exactly as the top of LICENSE has it.
expect LegalCopyright "$(grep -m1 '^Copyright' "$top/LICENSE")"
check "the manifest is resource 1 of type RT_MANIFEST, whole" \
  grep -qxF "ManifestBytes=$(stat -c %s "$work/res/Tattlewick.manifest")" "$work/probe.lf"
check "the manifest declares Windows 10 (the probe is told 10.0, not 6.2)" \
  grep -qxF "WindowsVersion=10.0" "$work/probe.lf"
check "the manifest's activeCodePage gives UTF-8 (code page 65001)" \
  grep -qxF "CodePage=65001" "$work/probe.lf"

# Each size as Windows loaded and drew it, beside the SVG rendered at that size and
# laid over the same grey: a row upside down, a channel swapped or alpha lost shows
# as a large difference; the loaders' rounding stays within a few levels.
for size in 16 24 32 48 64 256; do
  expect "Icon$size" "${size}x$size"
  rsvg-convert -w "$size" -h "$size" "$top/assets/art/icon.svg" -o "$work/icons/ref-$size.png"
  "$magick" "$work/icons/ref-$size.png" -background '#808080' -alpha remove -alpha off \
    -depth 8 "rgb:$work/icons/ref-$size.rgb"
  check "the ${size} px icon looks like icon.svg at ${size} px" python3 - \
    "$work/icons/icon-$size.bgra" "$work/icons/ref-$size.rgb" "$size" <<'EOF'
import sys
drawn = open(sys.argv[1], "rb").read()
wanted = open(sys.argv[2], "rb").read()
size = int(sys.argv[3])
if len(drawn) != 4 * size * size or len(wanted) != 3 * size * size:
    sys.exit("      wrong sizes: %d and %d bytes" % (len(drawn), len(wanted)))
worst = 0
for i in range(size * size):
    b, g, r = drawn[4 * i : 4 * i + 3]
    worst = max(worst, *(abs(x - y) for x, y in zip((r, g, b), wanted[3 * i : 3 * i + 3])))
print("      largest difference in a channel: %d of 255" % worst)
sys.exit(0 if worst <= 4 else 1)
EOF
done

if [ "$failures" -eq 0 ]; then
  echo "check-resources: all passed"
else
  echo "check-resources: FAILED ($failures)"
  exit 1
fi
