#!/usr/bin/env bash
# Makes the Debian package tattlewick_VERSION_ARCH.deb in the top folder (`make
# package`), from a build of its own in build-package/: Release, no tests, prefix /usr,
# Debian's games layout and the hardening flags dpkg-buildflags gives with every
# hardening feature on. Then checks it as Debian would: lintian (no error and no
# warning may remain), the metainfo with appstreamcli and the desktop entry with
# desktop-file-validate. `scripts/setup.sh package` installs the tools.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build="build-package"

for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps dpkg-deb lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || {
    echo "make-package: $tool is missing (scripts/setup.sh package)" >&2
    exit 1
  }
done

# Debian's flags: -O2 -g, -fstack-protector-strong, -D_FORTIFY_SOURCE=2, format checks,
# -Wl,-z,relro,-z,now, and PIE (the compiler's default on Debian, asked for anyway).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Flags are given every time, so a build folder left by an older run takes the new ones.
# -Werror=dev: a CHANGELOG.md without this version's entry stops the package.
cmake -S . -B "$build" -Werror=dev \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTATTLEWICK_WERROR=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DTATTLEWICK_GAMES_LAYOUT=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=tattlewick_${version}_$(dpkg --print-architecture).deb
mv "$build/$deb" "$top/$deb"
echo "make-package: wrote $top/$deb"

failed=0
# Shows the informational and pedantic tags too (the bundled font and its licence, the
# game's own spelling of "embarrased" draw four) but fails only on a warning or error.
echo "make-package: lintian $deb"
lintian --fail-on error,warning --display-info --pedantic "$deb" || failed=1
echo "make-package: appstreamcli validate"
appstreamcli validate --no-net "$build/dist/io.github.tattlewick.Tattlewick.metainfo.xml" || failed=1
echo "make-package: desktop-file-validate"
desktop-file-validate dist/io.github.tattlewick.Tattlewick.desktop || failed=1
if [ "$failed" -ne 0 ]; then
  echo "make-package: $deb FAILED its checks (above)" >&2
  exit 1
fi
echo "make-package: $deb passed lintian, appstreamcli and desktop-file-validate"
