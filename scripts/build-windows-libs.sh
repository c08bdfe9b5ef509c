#!/usr/bin/env bash
# Builds, once, the static 64-bit Windows libraries that Tattlewick's Windows build links:
# zlib, libpng, libjpeg-turbo, FreeType, freeglut, mpg123, SDL2, SDL2_mixer, and
# GoogleTest for the tests. Each comes from Debian's source package (apt-get source, so
# with Debian's patches), GoogleTest from /usr/src/googletest (Debian's googletest);
# every one is cross-built with MinGW-w64 through cmake/MinGW-w64.cmake. What this
# shares with the web build's libraries (fetching, the prefix's key, lock and stamp,
# mpg123) is in scripts/debian-sources.sh.
#
# The prefix lives outside the clone, in
#   ${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}/win64-KEY
# where KEY hashes the source packages' versions, the MinGW-w64 compilers' versions,
# this script, scripts/debian-sources.sh and the toolchain file: a change of any of them
# builds a new prefix. A run that finds its prefix complete (the stamp .complete is
# written last) does nothing. A prefix without the stamp, left by a run that was
# stopped, is built again from scratch. Prefixes of other keys are left alone: another
# clone on this machine may still use one.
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
triple=x86_64-w64-mingw32
cc=$triple-gcc-posix
cxx=$triple-g++-posix
jobs=${JOBS:-$(nproc)}
gtest_src=/usr/src/googletest
# Debian's source packages, in build order: each of the later ones links earlier ones.
sources=(zlib libpng1.6 libjpeg-turbo freetype freeglut mpg123 libsdl2 libsdl2-mixer)

say_as=windows-libs
# shellcheck source=scripts/debian-sources.sh
. "$here/debian-sources.sh"

need_tools windows "$cc" "$cxx" "$triple-windres" cmake make nasm patch apt-get apt-cache \
  dpkg-source dpkg-query flock sha256sum
[ -f "$gtest_src/CMakeLists.txt" ] || die "$gtest_src is missing; scripts/setup.sh windows installs googletest"

find_source_versions

# What the prefix is built from; its hash is the prefix's key.
manifest() {
  manifest_sources
  dpkg-query -W -f='package ${Package} ${Version}\n' googletest \
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev 2>/dev/null || true
  echo "cc $("$cc" --version | head -1)"
  echo "cxx $("$cxx" --version | head -1)"
  echo "nasm $(nasm -v)"
  echo "script $(hash_of "${BASH_SOURCE[0]}")"
  echo "toolchain $(hash_of "$toolchain")"
}
open_prefix win64 "$(manifest)"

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

fetch_sources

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

# libmpg123 alone, with the x86-64 decoders (SSE, AVX).
build_mpg123() {
  build_libmpg123 --host="$triple" CC="$cc" CFLAGS=-O2 --with-cpu=x86-64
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

# GoogleTest is Debian's binary package's source, not a source package.
built[googletest]=$(dpkg-query -W -f='${Version}' googletest)
: >"$logs/googletest.log"
build_each "${sources[@]}" googletest
close_prefix "${sources[@]}" googletest
