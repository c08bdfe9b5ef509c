#!/usr/bin/env bash
# Installs the Debian packages that Tattlewick needs and that this machine lacks.
#   scripts/setup.sh          what building, running and testing the game need
#   scripts/setup.sh assets   also the tools that regenerate the art and sounds
#   scripts/setup.sh lint     also clang-format, for scripts/check-format.sh
# A second run on a ready machine installs nothing.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  freeglut3-dev libgl1-mesa-dev libgl1-mesa-dri libxrandr-dev
  libpng-dev libjpeg-dev libfreetype-dev libsdl2-mixer-dev
  libgtest-dev libx11-dev libxtst-dev xvfb xauth
)
if [ "${1:-}" = assets ]; then
  packages+=(fonts-comic-neue fontforge librsvg2-bin imagemagick sox libsox-fmt-mp3 lame python3)
fi
if [ "${1:-}" = lint ]; then
  packages+=(clang-format)
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: this system has no apt-get; install these packages (or your system's equivalents) by hand:" >&2
  printf '  %s\n' "${packages[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
