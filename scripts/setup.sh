#!/usr/bin/env bash
# Installs what Tattlewick needs and this machine lacks, by sets:
#   scripts/setup.sh          to play: the build tools and the game's libraries (make run)
#   scripts/setup.sh test     the play set plus GoogleTest, XTest, Xvfb and the window
#                             managers the desktop tests run the game under (make test)
#   scripts/setup.sh assets   the tools that remake the art, sounds and font (make assets)
#   scripts/setup.sh lint     clang-format, for scripts/check-format.sh
#   scripts/setup.sh package  the play set plus the tools that make and check the .deb
#   scripts/setup.sh windows  the play set plus MinGW-w64 (posix threads), nasm, Wine,
#                             NSIS and zip: the cross-built Windows game, its libraries
#                             from Debian's sources (scripts/build-windows-libs.sh, which
#                             also needs dpkg-dev and GoogleTest's sources), its tests
#                             under Wine in Xvfb, its installer and zip, and the Windows
#                             bench, whose driver uses XTest and X's DAMAGE extension
#   scripts/setup.sh web      Emscripten, Node.js, Chromium, dpkg-dev, brotli and
#                             python3: the WebAssembly game, its libraries from Debian's
#                             sources (scripts/build-web-libs.sh), its tests in headless
#                             Chromium, its compressed files and its local server
# Several sets may be named at once. On Debian and Ubuntu one query finds what is
# missing and apt-get installs it (through sudo when not root); a second run on a ready
# machine installs nothing. Where there is no apt, or nothing can be installed, it names
# what looks missing and goes on: CMake then says exactly which library it lacks, and
# which package gives it on Debian, Fedora and Arch.
# With TATTLEWICK_SETUP_STAMP=FILE, a run that finds everything installed touches FILE,
# and a later run with the same FILE skips the query while the package database is
# older than FILE: nothing can have been removed since.
set -euo pipefail
stamp=${TATTLEWICK_SETUP_STAMP:-}
dpkg_status=/var/lib/dpkg/status
if [ -n "$stamp" ] && [ -f "$stamp" ] && [ "$dpkg_status" -ot "$stamp" ]; then
  exit 0
fi

play=(
  g++ make cmake pkg-config
  freeglut3-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev libxrandr-dev
  libpng-dev libjpeg-dev libfreetype-dev libsdl2-mixer-dev
)
# What a build without apt is checked for: commands, then pkg-config modules.
play_commands=(c++ make cmake pkg-config)
play_modules=(gl glut freetype2 libpng libjpeg x11 xrandr SDL2_mixer)

packages=("${play[@]}")
commands=("${play_commands[@]}")
modules=("${play_modules[@]}")
for set in "$@"; do
  case "$set" in
    play) ;;
    test)
      # rsvg-convert renders the art that the pictures drawn are compared with.
      packages+=(libgtest-dev libxtst-dev xvfb xauth openbox i3-wm ratpoison librsvg2-bin)
      commands+=(Xvfb xauth openbox i3 ratpoison rsvg-convert)
      modules+=(gtest xtst)
      ;;
    assets)
      packages+=(fonts-comic-neue fontforge librsvg2-bin imagemagick lame python3)
      commands+=(fontforge rsvg-convert convert lame python3)
      ;;
    lint)
      packages+=(clang-format)
      commands+=(clang-format)
      ;;
    package)
      packages+=(dpkg-dev file lintian appstream desktop-file-utils xvfb xauth)
      commands+=(dpkg-shlibdeps lintian appstreamcli desktop-file-validate Xvfb xauth)
      ;;
    windows)
      # wine is Debian's launcher; wine64 runs 64-bit programs, all the game needs.
      packages+=(g++-mingw-w64-x86-64-posix nasm nsis wine wine64 zip dpkg-dev patch
        googletest xvfb xauth libxtst-dev libxdamage-dev)
      commands+=(x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix
        x86_64-w64-mingw32-windres nasm makensis wine zip dpkg-source patch Xvfb xauth)
      modules+=(xtst xdamage)
      ;;
    web)
      # python3 serves the site for make web-run. The hidden page's test runs Chromium
      # with a window, in an Xvfb of its own under openbox.
      packages+=(emscripten nodejs chromium dpkg-dev brotli python3 xvfb xauth openbox)
      commands+=(emcc node chromium dpkg-source brotli python3 Xvfb xauth openbox)
      # A Node.js from outside Debian brings its own npm, which Debian's would clash with.
      if ! command -v npm >/dev/null 2>&1; then
        packages+=(npm)
        commands+=(npm)
      fi
      ;;
    *)
      echo "setup: unknown set '$set' (play, test, assets, lint, package, windows or web)" >&2
      exit 2
      ;;
  esac
done

# Without apt: say what the build will likely miss, and leave the verdict to CMake.
report_without_apt() {
  local missing=()
  local c m
  for c in "${commands[@]}"; do
    command -v "$c" >/dev/null 2>&1 || missing+=("$c")
  done
  if command -v pkg-config >/dev/null 2>&1; then
    for m in "${modules[@]}"; do
      pkg-config --exists "$m" 2>/dev/null || missing+=("$m (pkg-config)")
    done
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: $1; these look missing: ${missing[*]}" >&2
    echo "setup: going on; the build names each missing library and its package" >&2
  fi
  return 0
}

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  report_without_apt "no apt-get here, so nothing is installed"
  exit 0
fi

# One query for every package: a line per package, unknown ones on stderr.
declare -A installed=()
while read -r name status; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
# Remembers that this set is complete, for the next run with the same stamp.
remember() {
  if [ -n "$stamp" ]; then
    mkdir -p "$(dirname "$stamp")" && touch "$stamp"
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  remember
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  echo "setup: going on; the build names each missing library and its package" >&2
  exit 0
fi
if ! "${sudo[@]}" apt-get update -qq ||
  ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup: could not install: ${missing[*]}" >&2
  echo "setup: going on; the build names each missing library and its package" >&2
  exit 0
fi
remember
