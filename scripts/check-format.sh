#!/usr/bin/env bash
# Checks that every tracked C++ file (*.h, *.cpp) is laid out as .clang-format says.
#   check-format.sh          lists each file clang-format would change, with the start of
#                            the change; exits 1 when there is any, 0 when there is none
#   check-format.sh --fix    rewrites those files in place instead
# Exits 77 when clang-format is not installed (or the tree is not a git checkout, so the
# tracked files can't be listed), which CTest reports as a skipped test.
# CLANG_FORMAT names the program to use; by default clang-format-14, the version the
# settings were written for, when it is there, else clang-format.
set -uo pipefail

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd) || exit 2
cd "$top" || exit 2

if [ -z "${CLANG_FORMAT:-}" ]; then
  if command -v clang-format-14 >/dev/null 2>&1; then
    CLANG_FORMAT=clang-format-14
  else
    CLANG_FORMAT=clang-format
  fi
fi
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "check-format: $CLANG_FORMAT is not installed, so formatting was not checked"
  exit 77
fi
if [ ! -f .clang-format ]; then
  echo "check-format: $top/.clang-format is missing" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: $top is not a git checkout, so formatting was not checked"
  exit 77
fi

formatted=$(mktemp) || exit 2
trap 'rm -f "$formatted"' EXIT

unformatted=0
broken=0
while IFS= read -r -d '' file; do
  # Listed but gone from the work tree (deleted, not yet committed): nothing to check.
  [ -f "$file" ] || continue
  if ! "$CLANG_FORMAT" --style=file --fallback-style=none "$file" >"$formatted"; then
    echo "check-format: $CLANG_FORMAT failed on $file" >&2
    broken=1
    continue
  fi
  cmp -s "$formatted" "$file" && continue
  unformatted=$((unformatted + 1))
  if [ "$fix" = 1 ]; then
    if cp "$formatted" "$file"; then
      echo "formatted $file"
    else
      broken=1
    fi
  else
    echo "$file is not formatted:"
    diff -u --label "$file" --label "$file (formatted)" "$file" "$formatted" | head -n 20
    echo
  fi
done < <(git ls-files -z -- '*.h' '*.cpp')

if [ "$broken" = 1 ]; then
  exit 2
fi
if [ "$fix" = 1 ]; then
  echo "check-format: formatted $unformatted file(s)"
  exit 0
fi
if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted file(s) not formatted ($("$CLANG_FORMAT" --version));" \
    "scripts/check-format.sh --fix formats them"
  exit 1
fi
echo "check-format: all files formatted"
exit 0
