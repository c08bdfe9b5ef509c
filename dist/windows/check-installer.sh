#!/usr/bin/env bash
# Checks the Windows installer as a player's Windows would meet it, under Wine in a
# prefix, home and Xvfb of its own (wine-env.sh):
#   - what it is: a 64-bit program that asks for no administrator (asInvoker);
#   - a silent install (/S /DESKTOPSHORTCUT) to the per-user default folder: every
#     file of data/ there byte for byte, with Tattlewick.exe, LICENSE, README.txt and
#     uninstall.exe, and nothing else but DLLs beside the game; the Start menu and
#     desktop shortcuts aimed at the game and started in its folder; the uninstall
#     entry and each of its values;
#   - an upgrade over it, silent and without /DESKTOPSHORTCUT: the desktop shortcut
#     the player had is still there;
#   - while the installed game runs, an install and an uninstall change nothing, and
#     the install ends with a non-zero status; the same for an install over an earlier
#     one whose uninstaller is damaged;
#   - the silent uninstall that entry names: no file, folder, shortcut or key left;
#   - a second round into a folder the player chose, which already holds the player's
#     own files, installed twice over (the second install removes the first): no
#     desktop shortcut unless asked for, and after the uninstall the player's files
#     are still there and nothing of the game is;
#   - all along, the player's settings and record in %APPDATA%\Tattlewick are
#     untouched.
#
#   dist/windows/check-installer.sh INSTALLER [VERSION]
#
# VERSION defaults to the one project() sets in CMakeLists.txt. Prints PASS or FAIL
# for each check and exits non-zero if any failed. Needs wine, xvfb, python3 and
# binutils-mingw-w64-x86-64.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: check-installer.sh INSTALLER.exe [VERSION]" >&2
  exit 2
fi
installer=$(readlink -f "$1")
version=${2:-$(sed -n 's/^project(Tattlewick VERSION \([0-9][0-9.]*\).*/\1/p' "$top/CMakeLists.txt")}
for tool in python3 x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || {
    echo "check-installer: $tool is missing" >&2
    exit 2
  }
done

work=$(mktemp -d)
# shellcheck source=dist/windows/wine-env.sh
. "$here/wine-env.sh"
cleanup() {
  wine_stop
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/check-report.sh
. "$top/scripts/check-report.sh"
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "check-installer: all passed"
    exit 0
  fi
  echo "check-installer: FAILED ($failures)"
  exit 1
}

echo "check-installer: $installer (version $version)"

# What it is, before it runs.
check "the installer is a 64-bit Windows program" \
  sh -c 'x86_64-w64-mingw32-objdump -f "$1" | grep -q "file format pei-x86-64"' sh "$installer"
check "the installer's manifest asks for no administrator (asInvoker)" \
  grep -qaF 'requestedExecutionLevel level="asInvoker"' "$installer"

wine_start "$work" || exit 1
user_dir=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local | sed 's|/AppData/Local$||')
local_appdata_win=$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tattlewick'
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tattlewick.lnk"
desktop="$user_dir/Desktop/Tattlewick.lnk"
# The game's own files for the player, which no install, upgrade or uninstall touches.
player_dir="$user_dir/AppData/Roaming/Tattlewick"
mkdir -p "$player_dir"
printf '[sound]\r\non=0\r\n' >"$player_dir/settings.ini"
printf '[record]\r\nwon=7\r\n' >"$player_dir/record.ini"
# The sums to check them by; taken again after the game has run, which may write them.
note_player_files() {
  (cd "$player_dir" && sha256sum settings.ini record.ini) >"$work/player.sum"
}
note_player_files
check_player_files() {
  check "the player's settings and record are untouched" \
    sh -c 'cd "$1" && sha256sum --quiet -c "$2"' sh "$player_dir" "$work/player.sum"
}

# The uninstall entry's values, NAME<TAB>VALUE a line, into $work/key.txt; fails when
# the key is missing.
read_key() {
  wine reg query "$key" >"$work/key.raw" 2>/dev/null || return 1
  tr -d '\r' <"$work/key.raw" |
    sed -n 's/^    \([A-Za-z]*\)    REG_[A-Z_]*    \(.*\)$/\1\t\2/p' >"$work/key.txt"
}
key_value() { # name
  awk -F'\t' -v name="$1" '$1 == name { print $2 }' "$work/key.txt"
}
# Windows path to Unix path in this prefix.
unix_path() { winepath -u "$1" 2>/dev/null; }

# Runs a Windows program and waits for it and for every process it started, as NSIS
# uninstallers run a copy of themselves from the temporary folder and return at once.
run_and_wait() {
  wine "$@" >>"$work/wine.log" 2>&1
  local status=$?
  wineserver -w
  return "$status"
}

# The installed files against what the game ships: every file of data/ byte for
# byte, plus the named files; anything else but a DLL beside the game is a stray.
check_installed_files() { # unix folder
  local dir=$1 missing=0 differing=0 file
  while IFS= read -r file; do
    if [ ! -f "$dir/$file" ]; then
      echo "      missing: $file"
      missing=$((missing + 1))
    elif ! cmp -s "$top/data/$file" "$dir/$file"; then
      echo "      differs from data/: $file"
      differing=$((differing + 1))
    fi
  done < <(cd "$top/data" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  check "every file of data/ installed, byte for byte" test "$missing$differing" = 00
  check "LICENSE installed, as in the source" cmp -s "$top/LICENSE" "$dir/LICENSE"
  check "README.txt installed, with CRLF lines, naming version $version" \
    sh -c 'head -n1 "$1" | grep -qx "Tattlewick $2"$(printf "\r")' sh "$dir/README.txt" "$version"
  check "Tattlewick.exe installed, a 64-bit Windows program" \
    sh -c 'x86_64-w64-mingw32-objdump -f "$1" | grep -q "file format pei-x86-64"' sh "$dir/Tattlewick.exe"
  check "uninstall.exe installed" test -s "$dir/uninstall.exe"
  local strays
  strays=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
    grep -vxF -f <(cd "$top/data" && find . -type f | sed 's|^\./||'
      printf '%s\n' Tattlewick.exe LICENSE README.txt uninstall.exe "${@:2}") |
    grep -vx '[^/]*\.dll' || true)
  [ -z "$strays" ] || echo "$strays" | sed 's/^/      stray: /'
  check "no other file installed (DLLs beside the game allowed)" test -z "$strays"
  local dlls
  dlls=$(cd "$dir" && ls -- *.dll 2>/dev/null | tr '\n' ' ')
  [ -z "$dlls" ] || echo "      DLLs beside the game: $dlls"
}

check_shortcut() { # what lnk windows_folder
  local what=$1 lnk=$2 folder=$3
  if [ ! -f "$lnk" ]; then
    fail "$what shortcut is there"
    return
  fi
  pass "$what shortcut is there"
  python3 "$here/read-shortcut.py" "$lnk" >"$work/lnk.txt"
  check "$what shortcut starts $folder\\Tattlewick.exe" \
    grep -qixF "target=$folder\\Tattlewick.exe" "$work/lnk.txt"
  check "$what shortcut starts it in $folder, where its data is" \
    grep -qixF "workdir=$folder" "$work/lnk.txt"
}

check_entry() { # windows_folder unix_folder
  local folder=$1 dir=$2
  if ! read_key; then
    fail "the uninstall entry $key is there"
    return
  fi
  pass "the uninstall entry $key is there"
  sed 's/^/      /' "$work/key.txt"
  expect_value() { # name value
    check "entry's $1 is $2" test "$(key_value "$1")" = "$2"
  }
  expect_value DisplayName Tattlewick
  expect_value DisplayVersion "$version"
  expect_value Publisher "The Tattlewick developers"
  expect_value DisplayIcon "$folder\\Tattlewick.exe"
  expect_value InstallLocation "$folder"
  expect_value UninstallString "\"$folder\\uninstall.exe\""
  expect_value QuietUninstallString "\"$folder\\uninstall.exe\" /S"
  expect_value NoModify 0x1
  expect_value NoRepair 0x1
  # GetSize counts whole KiB per file; the sum of the bytes / 1024 is within one a file.
  local kib bytes files
  kib=$(($(key_value EstimatedSize)))
  bytes=$(find "$dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
  files=$(find "$dir" -type f | wc -l)
  check "entry's EstimatedSize, $kib KiB, is the folder's $((bytes / 1024)) KiB" \
    test $((kib * 1024 >= bytes - files * 1024 && kib * 1024 <= bytes + files * 1024)) = 1
}

# Everything an install or uninstall could change, to compare before and after: the
# folder's files, the uninstall entry and the shortcuts.
snapshot() { # unix folder
  (cd "$1" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
  wine reg query "$key" 2>&1 | tr -d '\r'
  sha256sum "$start_menu" "$desktop" 2>&1
}

# Starts the game installed in the folder as a player would, in its folder, and waits
# for its first line, by when it has its program file open.
game_pid=
start_game() { # unix folder
  (cd "$1" && exec wine Tattlewick.exe) >"$work/game.log" 2>&1 &
  game_pid=$!
  # shellcheck disable=SC2016  # $1 and $2 are the inner shell's
  timeout 60 sh -c 'tail -n +1 -f --pid="$1" "$2" | grep -q -m1 .' sh "$game_pid" "$work/game.log"
}
stop_game() {
  wine taskkill /f /im Tattlewick.exe >>"$work/wine.log" 2>&1
  wait "$game_pid"
  wineserver -w
}

check_uninstall() { # windows_folder
  local folder=$1 quiet
  quiet=$(key_value QuietUninstallString)
  # The entry's own command, as Settings runs it: "...\uninstall.exe" /S.
  local exe=${quiet#\"}
  exe=${exe%%\"*}
  check "the silent uninstall ends with success" run_and_wait "$exe" /S
  check "the Start menu shortcut is gone" test ! -e "$start_menu"
  check "the desktop shortcut is gone" test ! -e "$desktop"
  check "the uninstall entry is gone" sh -c '! wine reg query "$1" >/dev/null 2>&1' sh "$key"
}

# Round one: the default folder, silently, with the desktop shortcut.
echo "-- silent install to the default folder, with a desktop shortcut"
default_win="$local_appdata_win\\Programs\\Tattlewick"
default_dir=$(unix_path "$default_win")
check "the silent install ends with success" run_and_wait "$installer" /S /DESKTOPSHORTCUT
if [ ! -d "$default_dir" ]; then
  fail "installed in $default_win"
  finish
fi
pass "installed in $default_win"
check_installed_files "$default_dir"
check_shortcut "the Start menu" "$start_menu" "$default_win"
check_shortcut "the desktop" "$desktop" "$default_win"
check_entry "$default_win" "$default_dir"

echo "-- an upgrade over it, silently, without /DESKTOPSHORTCUT"
check "the upgrade ends with success" run_and_wait "$installer" /S
check_shortcut "the kept desktop" "$desktop" "$default_win"
check_entry "$default_win" "$default_dir"

echo "-- an install and an uninstall while the game runs"
snapshot "$default_dir" >"$work/before.txt"
if start_game "$default_dir"; then
  pass "the installed game started"
  # Wine's server stays while the game runs, so these are waited for as programs: the
  # uninstaller in place (_?=), without the copy of itself it would otherwise start.
  wine "$installer" /S >>"$work/wine.log" 2>&1
  status=$?
  check "the install ends with a failure (status $status)" test "$status" -ne 0
  snapshot "$default_dir" >"$work/after.txt"
  check "the install changed nothing" diff "$work/before.txt" "$work/after.txt"
  wine "$default_dir/uninstall.exe" /S "_?=$default_win" >>"$work/wine.log" 2>&1
  status=$?
  check "the uninstall ends with a failure (status $status)" test "$status" -ne 0
  snapshot "$default_dir" >"$work/after.txt"
  check "the uninstall changed nothing" diff "$work/before.txt" "$work/after.txt"
else
  fail "the installed game started ($(cat "$work/game.log"))"
fi
stop_game
note_player_files

echo "-- an install over an earlier one whose uninstaller is damaged"
cp "$default_dir/uninstall.exe" "$work/uninstall.exe"
size=$(stat -c %s "$work/uninstall.exe")
# Cut short, as a broken disk or copy leaves it: by its last bytes it still starts, and
# fails NSIS's check of its own data (status 2); cut in half, Windows cannot start it.
for cut in 16 $((size / 2)); do
  head -c $((size - cut)) "$work/uninstall.exe" >"$default_dir/uninstall.exe"
  snapshot "$default_dir" >"$work/before.txt"
  run_and_wait "$installer" /S
  status=$?
  check "with $cut bytes cut off it, the install ends with a failure (status $status)" \
    test "$status" -ne 0
  snapshot "$default_dir" >"$work/after.txt"
  check "with $cut bytes cut off it, the install changed nothing" \
    diff "$work/before.txt" "$work/after.txt"
done
cp "$work/uninstall.exe" "$default_dir/uninstall.exe"
check_player_files

echo "-- silent uninstall"
check_uninstall "$default_win"
check "the game's folder is gone" test ! -e "$default_dir"
check "nothing is left in Programs" \
  sh -c '[ -z "$(ls -A "$1" 2>/dev/null)" ]' sh "$(dirname "$default_dir")"

# Round two: a folder of the player's, with their own files in it and in img\.
echo "-- silent install, twice, to a folder that holds the player's own files"
chosen_win='C:\Games\Tattlewick'
chosen_dir=$(unix_path "$chosen_win")
mkdir -p "$chosen_dir/img"
echo "my notes" >"$chosen_dir/notes.txt"
echo "my picture" >"$chosen_dir/img/mine.png"
check "the first install ends with success" run_and_wait "$installer" /S "/D=$chosen_win"
check "the second install, over it, ends with success" run_and_wait "$installer" /S "/D=$chosen_win"
check_installed_files "$chosen_dir" notes.txt img/mine.png
check "no desktop shortcut unless asked for" test ! -e "$desktop"
check_shortcut "the Start menu" "$start_menu" "$chosen_win"
check_entry "$chosen_win" "$chosen_dir"
echo "-- silent uninstall, beside the player's files"
check_uninstall "$chosen_win"
left=$(cd "$chosen_dir" 2>/dev/null && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
check "only the player's files are left (left: $left)" \
  test "$left" = "./img ./img/mine.png ./notes.txt "
check "the player's files are unchanged" \
  sh -c 'grep -qx "my notes" "$1/notes.txt" && grep -qx "my picture" "$1/img/mine.png"' sh "$chosen_dir"
check_player_files

finish
