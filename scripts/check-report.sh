# shellcheck shell=bash
# Sourced by the install checks (scripts/check-package.sh, dist/windows/check-*.sh): one
# PASS or FAIL line per check, and the count of failures for the script's exit status.
#   check "what it checks" command [arguments]   runs the command; PASS when it succeeds
#   pass "..." / fail "..."                      for checks that decide for themselves
failures=0
pass() { echo "PASS  $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}
check() { # description command...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
