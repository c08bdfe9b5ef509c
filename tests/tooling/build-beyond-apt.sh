#!/usr/bin/env bash
# Building where apt is absent or a library is missing:
#  - setup.sh without apt names what looks missing and still succeeds, so the build goes
#    on to CMake, which has the last word;
#  - CMake's error names the missing library with its package on Debian, Fedora and Arch;
#  - with BUILD_TESTING=OFF, neither GoogleTest nor XTest is looked for.
# Usage: build-beyond-apt.sh SOURCE_DIR CMAKE
set -uo pipefail
source=${1:?usage: build-beyond-apt.sh SOURCE_DIR CMAKE}
cmake=${2:?usage: build-beyond-apt.sh SOURCE_DIR CMAKE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A PATH of every program here but apt's and dpkg's, and no pkg-config module found.
mkdir "$work/bin"
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
  # A name already linked from an earlier folder stays, as PATH would find it first.
  ln -s "$folder"/* "$work/bin/" 2>/dev/null
done
rm -f "$work/bin"/apt* "$work/bin"/dpkg*
said=$(PATH="$work/bin" PKG_CONFIG_LIBDIR="$work/none" "$source/scripts/setup.sh" test 2>&1)
status=$?
[ $status -eq 0 ] || fail "setup.sh without apt ended with $status"
for module in SDL2_mixer libpng gtest xtst; do
  grep -q "$module" <<<"$said" || fail "setup.sh without apt did not name $module: $said"
done

# CMake with libpng hidden, and the tests off so that only the game's libraries count.
said=$("$cmake" -S "$source" -B "$work/no-png" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON 2>&1)
status=$?
[ $status -ne 0 ] || fail "CMake configured without libpng"
grep -q "libpng: libpng-dev (Debian, Ubuntu), libpng-devel (Fedora), libpng (Arch)" <<<"$said" ||
  fail "CMake's error does not name libpng's packages: $said"

# BUILD_TESTING=OFF with GoogleTest hidden configures, and builds no test.
said=$("$cmake" -S "$source" -B "$work/no-tests" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1)
status=$?
[ $status -eq 0 ] || fail "CMake with BUILD_TESTING=OFF needed GoogleTest: $said"
grep -q "GoogleTest" <<<"$said" && fail "CMake with BUILD_TESTING=OFF mentioned GoogleTest: $said"
[ -e "$work/no-tests/tests" ] && fail "BUILD_TESTING=OFF still made the tests' folder"

[ $failures -eq 0 ] && echo "build-beyond-apt: all checks passed"
exit $((failures > 0))
