#!/bin/sh
# Writes, on standard output, the NSIS include that names every file of the game's
# Windows stage folder, for installer.nsi (which runs this at compile time with
# !system; nobody needs to run it by hand):
#
#   dist/windows/list-files.sh STAGE > files.nsh
#
# It defines two macros from the one listing, so the uninstaller removes exactly the
# files the installer put in and nothing else:
#   TATTLEWICK_INSTALL_FILES   SetOutPath and File for each file, folder by folder
#   TATTLEWICK_REMOVE_FILES    Delete for each file, then RMDir for each subfolder,
#                              deepest first (RMDir without /r, which leaves a folder
#                              that holds anything else)
# STAGE should be an absolute path: makensis reads the File lines from the .nsi's
# folder. A name that Windows cannot hold (with \ : * ? " < > | or a control
# character), or one the installer writes itself (uninstall.exe), is refused.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: list-files.sh STAGE_FOLDER > files.nsh" >&2
  exit 2
fi
stage=${1%/}

# The listing, sorted bytewise so that the installer is the same for the same stage.
listing=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ -z "$listing" ]; then
  echo "list-files: $stage holds no files" >&2
  exit 1
fi
if printf '%s\n' "$listing" | LC_ALL=C grep -n '[\\:*?"<>|[:cntrl:]]' >&2; then
  echo "list-files: the names above cannot be files on Windows" >&2
  exit 1
fi
if printf '%s\n' "$listing" | grep -qix 'uninstall\.exe'; then
  echo "list-files: $stage holds uninstall.exe, the name of the installer's own uninstaller" >&2
  exit 1
fi

# In NSIS strings $ starts a variable; $$ is a dollar sign. Lines go out through
# printf '%s', as sh's echo may read the backslashes of Windows paths as escapes.
nsis() { printf '%s' "$1" | sed 's/\$/$$/g'; }
windows() { nsis "$1" | tr '/' '\\'; }

printf '; Made by dist/windows/list-files.sh from %s; not to be edited.\n' "$(nsis "$stage")"
echo "!macro TATTLEWICK_INSTALL_FILES"
folder=
printf '%s\n' "$listing" | while IFS= read -r file; do
  dir=$(dirname "$file")
  if [ "$dir" != "$folder" ]; then
    folder=$dir
    if [ "$dir" = . ]; then
      echo '  SetOutPath "$INSTDIR"'
    else
      printf '  SetOutPath "$INSTDIR\\%s"\n' "$(windows "$dir")"
    fi
  fi
  printf '  File "%s"\n' "$(nsis "$stage/$file")"
done
echo "!macroend"

echo "!macro TATTLEWICK_REMOVE_FILES"
printf '%s\n' "$listing" | while IFS= read -r file; do
  printf '  Delete "$INSTDIR\\%s"\n' "$(windows "$file")"
done
# Every folder that holds a file, and each folder above it; in reverse order a folder
# comes after everything inside it, which must be gone before it can be.
printf '%s\n' "$listing" | while IFS= read -r file; do
  dir=$(dirname "$file")
  while [ "$dir" != . ]; do
    printf '%s\n' "$dir"
    dir=$(dirname "$dir")
  done
done | LC_ALL=C sort -ur | while IFS= read -r dir; do
  printf '  RMDir "$INSTDIR\\%s"\n' "$(windows "$dir")"
done
echo "!macroend"
