#!/usr/bin/env bash
# Checks the Debian package as a player's machine would meet it: lintian, appstreamcli
# and desktop-file-validate on what it carries; then installs it with apt-get, checks
# its files, plays it (the installed /usr/games/tattlewick under Xvfb until the title
# picture loads, then a SIGTERM, which the game must end by), purges it, and checks
# that nothing of it is left, and that the player's settings and record are still
# there as they were (played and purged with a home folder of the check's own, which
# holds them from the start). Needs root, as it installs and purges; the tools come
# with `scripts/setup.sh package test`.
#
#   scripts/check-package.sh [PACKAGE.deb]    (default: the tattlewick_*.deb at the top)
#
# Prints PASS or FAIL for each check and exits non-zero if any failed. A package that
# is already installed is left alone: the check stops before touching it.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: needs root, to install and purge the package (try: sudo $0)" >&2
  exit 2
fi
for tool in apt-get dpkg dpkg-deb lintian appstreamcli desktop-file-validate xvfb-run file; do
  command -v "$tool" >/dev/null || {
    echo "check-package: $tool is missing (scripts/setup.sh package test)" >&2
    exit 2
  }
done

deb=${1:-}
if [ -z "$deb" ]; then
  debs=("$top"/tattlewick_*_"$(dpkg --print-architecture)".deb)
  [ -f "${debs[0]}" ] || {
    echo "check-package: no tattlewick_*.deb in $top; make one with: make package" >&2
    exit 2
  }
  deb=${debs[-1]}
fi
deb=$(readlink -f "$deb")
if dpkg-query -W -f='${db:Status-Status}' tattlewick 2>/dev/null | grep -qv '^not-installed$'; then
  echo "check-package: tattlewick is already installed; purge it first (apt-get purge tattlewick)" >&2
  exit 2
fi

# shellcheck source=scripts/check-report.sh
. "$top/scripts/check-report.sh"

work=$(mktemp -d)
installed=0
cleanup() {
  # A failed run still leaves the machine as it found it.
  if [ "$installed" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tattlewick >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "check-package: $deb"
id=io.github.tattlewick.Tattlewick

# A player's home, with the settings and record an earlier version left, where
# XDG_CONFIG_HOME and XDG_STATE_HOME default to. The game plays with it and the purge
# runs with it: neither the package nor its removal may take what the player has.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_STATE_HOME
player_files=("$HOME/.config/tattlewick/settings.ini" "$HOME/.local/state/tattlewick/record.ini")
mkdir -p "$HOME/.config/tattlewick" "$HOME/.local/state/tattlewick"
printf '[sound]\non=0\n' >"${player_files[0]}"
printf '[record]\nwon=7\n' >"${player_files[1]}"

# What the package carries, checked before it goes near the system.
check "lintian: no error or warning" lintian --fail-on error,warning --display-info --pedantic "$deb"
dpkg-deb -x "$deb" "$work/tree"
check "appstreamcli validate" \
  appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$id.metainfo.xml"
check "desktop-file-validate" \
  desktop-file-validate "$work/tree/usr/share/applications/$id.desktop"

# Installed, with whatever it depends on.
if DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1; then
  installed=1
  pass "apt-get install $(basename "$deb")"
else
  cat "$work/apt.log"
  fail "apt-get install $(basename "$deb")"
  echo "check-package: FAILED ($failures)"
  exit 1
fi

check "every file as dpkg unpacked it (dpkg --verify)" dpkg --verify tattlewick
check "/usr/games/tattlewick runs" test -x /usr/games/tattlewick
check "the game binary is stripped" \
  sh -c 'file -L /usr/libexec/tattlewick/tattlewick | grep -q ", stripped"'
for path in \
  /usr/share/games/tattlewick/comic.ttf \
  /usr/share/games/tattlewick/img/splash.jpg \
  /usr/share/games/tattlewick/sounds/bg.mp3 \
  /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/icons/hicolor/64x64/apps/$id.png \
  /usr/share/icons/hicolor/128x128/apps/$id.png \
  /usr/share/icons/hicolor/256x256/apps/$id.png \
  /usr/share/man/man6/tattlewick.6.gz \
  /usr/share/doc/tattlewick/copyright \
  /usr/share/doc/tattlewick/changelog.gz; do
  check "installed $path" test -s "$path"
done

# Played from an unrelated folder, as a player's menu would start it. The shell that
# xvfb-run starts writes its own pid and then becomes the launcher, which becomes the
# game, so the pid is the game's.
# shellcheck disable=SC2016  # $$ and $0 are the inner shell's
(
  cd / &&
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null LIBGL_ALWAYS_SOFTWARE=1 \
      exec xvfb-run -a sh -c 'echo $$ >"$0"; exec /usr/games/tattlewick' "$work/pid"
) >"$work/game.log" 2>&1 &
runner=$!
# Waits for the line itself; tail ends with the runner, so a game that dies early
# ends the wait at once instead of at the timeout.
# shellcheck disable=SC2016  # $1 and $2 are the inner shell's
if timeout 60 sh -c 'tail -n +1 -f --pid="$1" "$2" | grep -q -m1 -F "Loaded texture ./img/splash.jpg"' \
  sh "$runner" "$work/game.log"; then
  pass "the installed game shows its title picture"
  game=$(cat "$work/pid")
  kill -TERM "$game"
  wait "$runner"
  status=$?
  # The game closes its sound and window, then dies by the signal: the shell's 143.
  check "SIGTERM ends the game by that signal (status 143, got $status)" test "$status" -eq 143
else
  fail "the installed game shows its title picture"
  game=$(cat "$work/pid" 2>/dev/null)
  kill -KILL "${game:-$runner}" 2>/dev/null
  wait "$runner"
fi
echo "---- the game printed:"
cat "$work/game.log"
echo "----"
# The loaders' lines for a file they could not read (media/).
check "the game reported no missing or damaged file" \
  test -z "$(grep -e "Couldn't" -e "FT_" "$work/game.log")"

# Purged: every path the package listed is gone, except folders other packages share.
dpkg -L tattlewick >"$work/files"
# As the game left them: it may have written its own settings.
sha256sum "${player_files[@]}" >"$work/player.sum" 2>&1
if DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tattlewick >"$work/apt.log" 2>&1; then
  installed=0
  pass "apt-get purge tattlewick"
else
  cat "$work/apt.log"
  fail "apt-get purge tattlewick"
fi
left=()
while read -r path; do
  [ -e "$path" ] || continue
  # A folder stays when it holds other packages' files, or belongs to another package.
  if [ -d "$path" ] && { [ -n "$(ls -A "$path")" ] || dpkg -S "$path" >/dev/null 2>&1; }; then
    continue
  fi
  left+=("$path")
done <"$work/files"
check "nothing of the package is left (${left[*]:-none})" test ${#left[@]} -eq 0
check "dpkg -s says tattlewick is not installed" \
  sh -c '! dpkg -s tattlewick >/dev/null 2>&1'
check "the player's settings and record are still there, as they were" \
  sha256sum --quiet --strict -c "$work/player.sum"

if [ "$failures" -ne 0 ]; then
  echo "check-package: FAILED ($failures)"
  exit 1
fi
echo "check-package: PASSED"
