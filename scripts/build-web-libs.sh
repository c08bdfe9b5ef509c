#!/usr/bin/env bash
# Builds, once, the static WebAssembly libraries that Tattlewick's web build links:
# zlib, libpng, libjpeg-turbo, FreeType, mpg123, SDL2 (audio) and SDL2_mixer. Each comes
# from Debian's source package (apt-get source, so with Debian's patches) and is built
# with Debian's Emscripten (emcmake, emconfigure, emmake). GLUT and OpenGL come from
# Emscripten itself. What this shares with the Windows build's libraries (fetching,
# the prefix's key, lock and stamp, mpg123) is in scripts/debian-sources.sh.
#
# Emscripten's own ports (-sUSE_SDL=2, -sUSE_ZLIB and the rest) are not used: Debian's
# Emscripten has a frozen, read-only cache, so a port that is not in it can't be built,
# and the ports would come from outside Debian anyway.
#
# The prefix lives outside the clone, in
#   ${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}/web-KEY
# where KEY hashes the source packages' versions, Emscripten's version, this script and
# scripts/debian-sources.sh: a change of any of them builds a new prefix. A run that
# finds its prefix complete (the stamp .complete is written last) does nothing. A prefix
# without the stamp, left by a run that was stopped, is built again from scratch.
# Prefixes of other keys are left alone: another clone on this machine may still use one.
#
# Output: progress on stderr, each line starting "web-libs:"; on success the only line
# on stdout is the prefix, so both of these work:
#   prefix=$(scripts/build-web-libs.sh)
#   prefix=$(scripts/build-web-libs.sh | tail -1)
# On a failure it names the library, prints the end of its log and exits 1, keeping the
# work folder (cache/work-web-KEY) with the sources and logs for a look.
#
# Needs `scripts/setup.sh web`, and root or sudo the first time, to add Debian's source
# archive to apt's sources when there is none yet (see ensure_deb_src in
# scripts/debian-sources.sh). JOBS=N sets the build's parallelism (default: the number
# of cores).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=${JOBS:-$(nproc)}
# Debian's source packages, in build order: each of the later ones links earlier ones.
sources=(zlib libpng1.6 libjpeg-turbo freetype mpg123 libsdl2 libsdl2-mixer)

say_as=web-libs
# shellcheck source=scripts/debian-sources.sh
. "$here/debian-sources.sh"

# Emscripten's JavaScript tools (the optimizer behind -O2 links, which CMake's and
# configure's checks make) require acorn and other modules from Debian's node-*
# packages; a Node.js from outside Debian doesn't look in Debian's folder for them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# CMake's and configure's checks run their test programs with Node.js (Emscripten's
# CheckTypeSize takes a type's size from the exit status). This Emscripten's code for
# Node.js loads its .wasm with fetch when there is one, and Node.js 18 on has one that
# takes no file names, so every such program failed.
if node --no-experimental-fetch -e 0 >/dev/null 2>&1; then
  export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
fi

need_tools web emcc emcmake emconfigure emmake node cmake make apt-get apt-cache \
  dpkg-source dpkg-query flock sha256sum

find_source_versions

# What the prefix is built from; its hash is the prefix's key.
manifest() {
  manifest_sources
  dpkg-query -W -f='package ${Package} ${Version}\n' emscripten 2>/dev/null || true
  echo "emcc $(emcc --version | head -1)"
  echo "script $(hash_of "${BASH_SOURCE[0]}")"
}
open_prefix web "$(manifest)"

# Only the prefix's pkg-config modules: the host's would hand Linux flags
# (-I/usr/include, -lpthread) to a WebAssembly build.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
configure_with=(emconfigure)
make_with=(emmake)

# Configures, builds and installs a CMake project with Emscripten's toolchain file
# (emcmake). -O2 for speed, as the game is built; no assertions. Libraries, headers and
# CMake packages are looked for in Emscripten's sysroot and the prefix, never on the
# Linux host. The test programs of CMake's checks run with plain Node.js: emcmake's
# own choice adds --experimental-wasm-threads, which Node.js 20 refuses (exit status 9,
# which libjpeg-turbo took for the size of size_t).
cmake_build() {
  local src=$1 build=$work/build/$current
  shift
  rm -rf "$build"
  step emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF \
    "$@"
  step cmake --build "$build" -j "$jobs"
  step cmake --install "$build"
}

fetch_sources

# zlib: its own configure; Debian's source drops win32/, and zlib's CMake wants a file
# from there. --static gives libz.a alone.
build_zlib() {
  local build=$work/build/zlib
  rm -rf "$build"
  cp -a "$work/src/zlib" "$build"
  cd "$build"
  step env CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix"
  step emmake make -j "$jobs" libz.a
  step emmake make install
  cd "$work"
}

# No SSE filters: Emscripten's CMake says the processor is x86, and libpng would take
# that for an Intel one.
build_libpng1.6() {
  cmake_build "$work/src/libpng1.6" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_FRAMEWORK=OFF -DSKIP_INSTALL_PROGRAMS=ON -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# No SIMD (its SIMD is x86 or Arm assembly); the libjpeg 6.2 API, as Debian's
# libjpeg62-turbo gives on Linux.
build_libjpeg-turbo() {
  cmake_build "$work/src/libjpeg-turbo" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF
}

# Only what a TrueType font needs: the TrueType and SFNT drivers, the autofitter (the
# game's font has no hinting instructions of its own), the smooth (anti-aliased)
# rasterizer, PostScript glyph names, and gzip for WOFF, through the prefix's zlib:
# FreeType's own copy of inflate would clash with zlib's in the one program. FreeType's
# GNU make build compiles and registers the modules that modules.cfg lists (the one in
# the build folder, when built outside the source); its CMake build compiles them all.
# No PNG, HarfBuzz, Brotli or bzip2.
# --build makes configure cross-compile: otherwise it finds it can run what emcc makes
# (Node.js runs configure's tests) and builds its own tool, apinames, with emcc too.
# configure adds -pthread wherever it works, for a debug log the library doesn't have;
# nothing here uses threads, so it is taken out again.
build_freetype() {
  local build=$work/build/freetype
  rm -rf "$build"
  mkdir -p "$build"
  cd "$build"
  cat >modules.cfg <<'MODULES'
FONT_MODULES += truetype
FONT_MODULES += sfnt
HINTING_MODULES += autofit
RASTER_MODULES += smooth
AUX_MODULES += gzip
AUX_MODULES += psnames
BASE_EXTENSIONS += ftbitmap.c
BASE_EXTENSIONS += ftglyph.c
MODULES
  step env CFLAGS=-O2 ZLIB_CFLAGS="-I$prefix/include" ZLIB_LIBS="-L$prefix/lib -lz" \
    emconfigure "$work/src/freetype/configure" \
    --build="$("$work/src/freetype/builds/unix/config.guess")" \
    --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --with-zlib=yes --with-bzip2=no --with-png=no \
    --with-harfbuzz=no --with-brotli=no
  step sed -i -E '/^(CFLAGS|LDFLAGS) /s/ -l?pthread//g' unix-cc.mk
  step grep -q '^CFLAGS .* -O2 ' unix-cc.mk
  if grep -q -e '-pthread' unix-cc.mk; then
    echo "-pthread is still in unix-cc.mk" >>"$logs/$current.log"
    fail
  fi
  step emmake make -j "$jobs"
  step emmake make install
  # libtool's record of the static library, which no one here links through libtool.
  step rm -f "$prefix/lib/libfreetype.la"
  cd "$work"
}

# The generic decoder with floating point output: WebAssembly has no x86 assembly.
# mpg123 knows no WebAssembly host; a 32-bit Linux one has its sizes.
build_mpg123() {
  build_libmpg123 --host=i686-pc-linux-gnu CFLAGS=-O2 --with-cpu=generic_fpu
}

# Audio is all the game takes from SDL (through SDL2_mixer): Emscripten's Web Audio
# driver, the only one. No pthreads, so SDL's threads are its generic ones, which on
# Emscripten are none: Web Audio calls the audio callback itself, while the disk and
# dummy drivers would need a thread of their own to feed them, and can't open. No
# video, renderers, joystick, haptic, sensor, power, locale or filesystem; SDL's own
# iconv.
build_libsdl2() {
  cmake_build "$work/src/libsdl2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=OFF -DSDL_SYSTEM_ICONV=OFF \
    -DSDL_AUDIO=ON -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_VIDEO=OFF -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_FILESYSTEM=OFF -DSDL_MISC=OFF
}

# WAV and MP3, the latter through mpg123 (gapless: an MP3's encoder delay and padding
# are cut, as on Linux) rather than the bundled dr_mp3. Debian's source has no
# external/, so nothing vendored.
build_libsdl2-mixer() {
  cmake_build "$work/src/libsdl2-mixer" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=OFF -DSDL2MIXER_MP3_MPG123=ON \
    -DSDL2MIXER_MP3_MPG123_SHARED=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DMPG123_LIBRARY="$prefix/lib/libmpg123.a" -DMPG123_INCLUDE_PATH="$prefix/include"
}

build_each "${sources[@]}"
close_prefix "${sources[@]}"
