#!/usr/bin/env bash
# Builds, once, the static 64-bit Windows libraries that Tattlewick's Windows build links:
# zlib, libpng, libjpeg-turbo, FreeType, freeglut, mpg123, SDL2, SDL2_mixer, and
# GoogleTest for the tests. Each comes from Debian's source package (apt-get source, so
# with Debian's patches), GoogleTest from /usr/src/googletest (Debian's googletest);
# every one is cross-built with MinGW-w64 through cmake/MinGW-w64.cmake.
#
# The prefix lives outside the clone, in
#   ${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}/win64-KEY
# where KEY hashes the source packages' versions, the MinGW-w64 compilers' versions,
# this script and the toolchain file: a change of any of them builds a new prefix. A run
# that finds its prefix complete (the stamp .complete is written last) does nothing. A
# prefix without the stamp, left by a run that was stopped, is built again from scratch.
# Prefixes of other keys are left alone: another clone on this machine may still use one.
#
# Output: progress on stderr, each line starting "windows-libs:"; on success the only
# line on stdout is the prefix, so both of these work:
#   prefix=$(scripts/build-windows-libs.sh)
#   prefix=$(scripts/build-windows-libs.sh | tail -1)
# On a failure it names the library, prints the end of its log and exits 1, keeping the
# work folder (cache/work-win64-KEY) with the sources and logs for a look.
#
# Needs `scripts/setup.sh windows`, and root or sudo the first time, to add Debian's
# source archive to apt's sources when there is none yet (see ensure_deb_src).
# JOBS=N sets the build's parallelism (default: the number of cores).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
toolchain=$repo/cmake/MinGW-w64.cmake
cache=${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}
triple=x86_64-w64-mingw32
cc=$triple-gcc-posix
cxx=$triple-g++-posix
jobs=${JOBS:-$(nproc)}
gtest_src=/usr/src/googletest
# Debian's source packages, in build order: each of the later ones links earlier ones.
sources=(zlib libpng1.6 libjpeg-turbo freetype freeglut mpg123 libsdl2 libsdl2-mixer)

say() { echo "windows-libs: $*" >&2; }
die() {
  say "$*"
  exit 1
}

for tool in "$cc" "$cxx" "$triple-windres" cmake make nasm patch apt-get apt-cache dpkg-source dpkg-query flock sha256sum; do
  command -v "$tool" >/dev/null 2>&1 || die "$tool is missing; scripts/setup.sh windows installs it"
done
[ -f "$gtest_src/CMakeLists.txt" ] || die "$gtest_src is missing; scripts/setup.sh windows installs googletest"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    die "need root or sudo for: $*"
  fi
}

# apt-get source needs deb-src entries, which Debian's images leave out. When there is
# none at all, this adds one for each Debian archive that apt already takes binary
# packages from (the same URIs, suites, components and keys), so the sources match the
# packages the Linux build uses; other repositories have no source indexes and are
# skipped. deb822 entries (*.sources) become tattlewick-src.sources, one-line entries
# tattlewick-src.list. An existing deb-src entry, anywhere, is taken as the machine
# owner's choice and nothing is written.
ensure_deb_src() {
  local dir=/etc/apt/sources.list.d
  if grep -qsiE '^[[:space:]]*Types:.*[[:space:]]deb-src([[:space:]]|$)' "$dir"/*.sources ||
    grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list "$dir"/*.list; then
    return 0
  fi
  local deb822 oneline
  deb822=$(awk 'BEGIN { RS = ""; FS = "\n" }
    {
      types = ""; uris = ""; enabled = 1; body = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        key = tolower($i)
        if (key ~ /^types:/) { types = $i; continue }
        if (key ~ /^enabled:[ \t]*no/) enabled = 0
        if (key ~ /^uris:/) uris = $i
        body = body $i "\n"
      }
      if (enabled && types ~ /[: \t]deb([ \t]|$)/ && uris ~ /debian/)
        printf "Types: deb-src\n%s\n", body
    }' "$dir"/*.sources 2>/dev/null || true)
  oneline=$(sed -nE '/debian/s/^[[:space:]]*deb([[:space:]])/deb-src\1/p' \
    /etc/apt/sources.list "$dir"/*.list 2>/dev/null || true)
  [ -n "$deb822$oneline" ] || die "apt has no Debian archive to take sources from; add a deb-src entry"
  local header="# Debian's source packages, for scripts/build-windows-libs.sh of Tattlewick: the
# same archives as the binary entries beside this file."
  if [ -n "$deb822" ]; then
    say "adding deb-src entries: $dir/tattlewick-src.sources"
    printf '%s\n%s' "$header" "$deb822" | as_root tee "$dir/tattlewick-src.sources" >/dev/null
  fi
  if [ -n "$oneline" ]; then
    say "adding deb-src entries: $dir/tattlewick-src.list"
    printf '%s\n%s\n' "$header" "$oneline" | as_root tee "$dir/tattlewick-src.list" >/dev/null
  fi
}

# Prints "package version" for every version of each source package that apt knows,
# newest first (dpkg's order: epochs, tildes) within each package.
source_versions() {
  local listing p q v i vs
  listing=$(apt-cache showsrc --only-source "${sources[@]}" 2>/dev/null |
    awk '/^Package:/ { p = $2 } /^Version:/ { print p, $2 }' | sort -u)
  for p in "${sources[@]}"; do
    vs=()
    while read -r q v; do
      [ "$q" = "$p" ] || continue
      i=${#vs[@]}
      vs+=("$v")
      while [ "$i" -gt 0 ] && dpkg --compare-versions "${vs[i - 1]}" lt "$v"; do
        vs[i]=${vs[i - 1]}
        i=$((i - 1))
      done
      vs[i]=$v
    done <<<"$listing"
    for v in "${vs[@]}"; do
      echo "$p $v"
    done
  done
}

versions=$(source_versions)
newest_of() { awk -v p="$1" '$1 == p { print $2; exit }' <<<"$versions"; }
lacking() {
  local p
  for p in "${sources[@]}"; do
    [ -n "$(newest_of "$p")" ] || echo "$p"
  done
}
# Source indexes missing (no deb-src entry yet, or lists never fetched): one update.
if [ -n "$(lacking)" ]; then
  ensure_deb_src
  say "apt-get update"
  as_root apt-get update -qq >&2
  versions=$(source_versions)
  [ -z "$(lacking)" ] || die "apt knows no source package for: $(lacking | tr '\n' ' ')"
fi

# What the prefix is built from; its hash is the prefix's key.
manifest() {
  local p
  for p in "${sources[@]}"; do
    echo "source $p $(newest_of "$p")"
  done
  dpkg-query -W -f='package ${Package} ${Version}\n' googletest \
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev 2>/dev/null || true
  echo "cc $("$cc" --version | head -1)"
  echo "cxx $("$cxx" --version | head -1)"
  echo "nasm $(nasm -v)"
  echo "script $(sha256sum <"${BASH_SOURCE[0]}" | cut -c1-64)"
  echo "toolchain $(sha256sum <"$toolchain" | cut -c1-64)"
}
manifest_text=$(manifest)
key=$(sha256sum <<<"$manifest_text" | cut -c1-16)
prefix=$cache/win64-$key
work=$cache/work-win64-$key
stamp=$prefix/.complete

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build per key at a time: a second run waits, then finds the stamp.
exec 9>"$cache/win64-$key.lock"
if ! flock -n 9; then
  say "another run is building $prefix; waiting for it"
  flock 9
fi
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

started=$SECONDS
say "building into $prefix"
rm -rf "$prefix"
mkdir -p "$prefix" "$work/src" "$work/build" "$work/logs"
logs=$work/logs

# Fetches one source package into $work/src/PACKAGE, trying the newest version first,
# and prints the version fetched. A security update's source can be missing from its
# pool (404) while the index still names it; then the next older version apt knows
# (the release's) is built, and said. An upstream signature (*.asc) that the mirror
# lacks is only said: it is not needed to unpack, and every other file is checked
# against the .dsc's SHA-256 sums (the .dsc itself apt checked against the archive's
# signed index), so dpkg-source can skip its own check.
fetch() {
  local p=$1 v dl dsc newest files name missing candidates
  newest=$(newest_of "$p")
  mapfile -t candidates < <(awk -v p="$p" '$1 == p { print $2 }' <<<"$versions")
  # Unpacked by an earlier run of the same key that stopped later on.
  if [ -f "$work/src/$p.version" ]; then
    v=$(cat "$work/src/$p.version")
    if printf '%s\n' "${candidates[@]}" | grep -qxF -- "$v"; then
      echo "$v"
      return 0
    fi
  fi
  for v in "${candidates[@]}"; do
    dl=$work/src/dl-$p
    rm -rf "${work:?}/src/$p" "$work/src/$p.version" "$dl"
    mkdir -p "$dl"
    (cd "$dl" && apt-get source -q --download-only --only-source "$p=$v") >>"$logs/$p.log" 2>&1 || true
    dsc=$dl/${p}_${v#*:}.dsc
    missing=""
    if [ -f "$dsc" ]; then
      files=$(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1 "  " $3 }' "$dsc")
      while read -r _ name; do
        [ -f "$dl/$name" ] || missing+=" $name"
      done <<<"$files"
    else
      missing=" ${dsc##*/}"
    fi
    if [ -n "$(tr ' ' '\n' <<<"$missing" | grep -v '\.asc$' || true)" ]; then
      say "$p $v: apt-get source failed: $(grep -m1 '^E: ' "$logs/$p.log" || echo "see $logs/$p.log")"
      continue
    fi
    [ -z "$missing" ] || say "$p $v: no upstream signature on the mirror (${missing# }); going on without it"
    (cd "$dl" && grep -v '\.asc$' <<<"$files" | sha256sum --quiet -c -) >>"$logs/$p.log" 2>&1 || return 1
    dpkg-source --no-check -x "$dsc" "$work/src/$p" >>"$logs/$p.log" 2>&1 || return 1
    if declare -F "patch_$p" >/dev/null; then
      "patch_$p" >>"$logs/$p.log" 2>&1 || return 1
    fi
    rm -rf "$dl" "$work/src"/*.orig*.tar.*
    echo "$v" >"$work/src/$p.version"
    [ "$v" = "$newest" ] || say "$p $newest could not be downloaded; using $v instead"
    echo "$v"
    return 0
  done
  return 1
}

# Runs one step with its output in the library's log; a failure names the library,
# shows the end of the log and stops.
current=""
step() {
  if ! "$@" >>"$logs/$current.log" 2>&1; then
    fail
  fi
}
fail() {
  say "FAILED: $current; the end of $logs/$current.log:"
  tail -n 40 "$logs/$current.log" | sed 's/^/  /' >&2
  say "the sources and logs are kept in $work"
  exit 1
}

# Configures, builds and installs a CMake project with the toolchain file; the Release
# build type (-O3, no assertions) as Debian builds these libraries.
cmake_build() {
  local src=$1 build=$work/build/$current
  shift
  rm -rf "$build"
  step cmake -S "$src" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DTATTLEWICK_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    "$@"
  step cmake --build "$build" -j "$jobs"
  step cmake --install "$build"
}

# SDL 2.26's getenv on Windows returns one shared buffer (it reads the process's
# environment, not the C runtime's copy), and its disk audio driver looks up
# SDL_DISKAUDIODELAY after SDL_DISKAUDIOFILE: with both set, the samples went to a
# file named by the delay ("0"). This reads the delay first.
# SDL on Windows also opens a file it writes for itself alone, so the tests could not
# read what the disk audio driver has written until the device closed: a file SDL
# writes may be read meanwhile, as on Linux. The game writes no file through SDL.
patch_libsdl2() {
  local disk="$work/src/libsdl2/src/audio/disk/SDL_diskaudio.c"
  # The file's name is looked up after the delay's, just before the file is opened.
  sed -i \
    -e 's|^    const char \*fname = get_filename(iscapture, handle ? NULL : devname);$|    const char *fname;|' \
    -e 's|^    /\* Open the audio device \*/$|    fname = get_filename(iscapture, handle ? NULL : devname);\n&|' \
    "$disk"
  grep -q '^    const char \*fname;$' "$disk" &&
    grep -q '^    fname = get_filename(iscapture, handle ? NULL : devname);$' "$disk" || {
    echo "SDL's disk audio driver is not as expected; its patch did not apply" >&2
    return 1
  }
  patch -d "$work/src/libsdl2" -p1 <<'PATCH'
--- a/src/file/SDL_rwops.c
+++ b/src/file/SDL_rwops.c
@@ -127,7 +127,7 @@
     {
         LPTSTR tstr = WIN_UTF8ToString(filename);
         h = CreateFile(tstr, (w_right | r_right),
-                       (w_right) ? 0 : FILE_SHARE_READ, NULL,
+                       FILE_SHARE_READ, NULL,
                        (must_exist | truncate | a_mode),
                        FILE_ATTRIBUTE_NORMAL, NULL);
         SDL_free(tstr);
PATCH
}

declare -A built=()
for p in "${sources[@]}"; do
  current=$p
  : >"$logs/$p.log"
  v=$(fetch "$p") || fail
  built[$p]=$v
done

# zlib: its own configure, which knows MinGW from CHOST; Debian's source drops win32/
# (Makefile.gcc and the DLL's resource file) and CMake wants that file for the DLL.
# --static gives libz.a alone, the name FindZLIB and zlib.pc's -lz look for.
build_zlib() {
  local build=$work/build/zlib
  rm -rf "$build"
  cp -a "$work/src/zlib" "$build"
  cd "$build"
  step env CHOST="$triple" CC="$cc" CFLAGS=-O2 ./configure --static --prefix="$prefix"
  step make -j "$jobs" libz.a
  step make install
  cd "$work"
}

build_libpng1.6() {
  cmake_build "$work/src/libpng1.6" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_FRAMEWORK=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# SIMD through nasm; the libjpeg 6.2 API, as Debian's libjpeg62-turbo gives on Linux.
build_libjpeg-turbo() {
  cmake_build "$work/src/libjpeg-turbo" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER="$(command -v nasm)"
}

# zlib only: the game's font needs no PNG glyphs (colour emoji), no HarfBuzz hinting,
# no Brotli (WOFF2) or bzip2 (.pcf.bz2).
build_freetype() {
  cmake_build "$work/src/freetype" \
    -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# GL/glut.h and a glut library, as freeglut3-dev gives on Linux. Users of the static
# library define FREEGLUT_STATIC and link opengl32, glu32, gdi32 and winmm.
build_freeglut() {
  cmake_build "$work/src/freeglut" \
    -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON \
    -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON -DFREEGLUT_GLES=OFF
}

# libmpg123 alone, which is what SDL2_mixer links. This version's configure has no
# switch to leave out the player, libout123 and libsyn123, so make is asked for the
# library's target only, and install for its files only (the variables on its command
# line override the Makefile's lists). No output modules, no loadable modules.
build_mpg123() {
  local src=$work/src/mpg123 build=$work/build/mpg123
  rm -rf "$build"
  mkdir -p "$build"
  cd "$build"
  step "$src/configure" --host="$triple" --prefix="$prefix" \
    CC="$cc" CFLAGS=-O2 --enable-static --disable-shared --disable-modules \
    --with-audio=dummy --with-cpu=x86-64
  step make -j "$jobs" src/libmpg123/libmpg123.la
  step make install-libLTLIBRARIES install-nodist_includeHEADERS install-includeHEADERS \
    install-pkgconfigDATA lib_LTLIBRARIES=src/libmpg123/libmpg123.la \
    nodist_include_HEADERS=src/libmpg123/mpg123.h pkgconfig_DATA=libmpg123.pc
  # libtool's record of the static library, which no one here links through libtool.
  step rm -f "$prefix/lib/libmpg123.la"
  cd "$work"
}

# Audio is all the game takes from SDL (through SDL2_mixer): WASAPI, DirectSound and
# winmm for players, disk and dummy for the tests (SDL_AUDIODRIVER=disk). The video
# subsystem stays in, without renderers, OpenGL or Vulkan: SDL's dynamic API table
# names the Windows video functions (SDL_RegisterApp and others), and without them no
# program links. SDL_DYNAMIC_API itself can only be turned off by editing SDL's source.
build_libsdl2() {
  cmake_build "$work/src/libsdl2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF \
    -DSDL_AUDIO=ON -DSDL_WASAPI=ON -DSDL_DIRECTX=ON -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON \
    -DSDL_VIDEO=ON -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
    -DSDL_RENDER_D3D=OFF -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_XINPUT=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF
}

# WAV and MP3, the latter through mpg123 (gapless: an MP3's encoder delay and padding
# are cut, as on Linux) rather than the bundled dr_mp3. Debian's source has no
# external/, so nothing vendored.
build_libsdl2-mixer() {
  cmake_build "$work/src/libsdl2-mixer" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=OFF -DSDL2MIXER_MP3_MPG123=ON \
    -DSDL2MIXER_MP3_MPG123_SHARED=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
}

# googletest's own threads on Windows are Win32's; gmock too.
build_googletest() {
  cmake_build "$gtest_src" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

for p in "${sources[@]}" googletest; do
  current=$p
  t=$SECONDS
  if [ "$p" = googletest ]; then
    built[$p]=$(dpkg-query -W -f='${Version}' googletest)
    : >"$logs/$p.log"
  fi
  say "building $p ${built[$p]}"
  "build_$p"
  say "built $p in $((SECONDS - t)) s"
done

{
  echo "# What $prefix was built from (key $key)."
  echo "$manifest_text"
  for p in "${sources[@]}" googletest; do
    echo "built $p ${built[$p]}"
  done
} >"$prefix/BUILT-FROM.txt"
rm -rf "$work"
touch "$stamp"
say "done in $((SECONDS - started)) s"
echo "$prefix"
