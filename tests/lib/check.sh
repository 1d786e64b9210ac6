# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the shell checks under tests/, after `set -u`:
#   fail MESSAGE...   prints MESSAGE and counts a failure; the check goes on
#   work_folder DIR   empties DIR (made if missing) and sets $work to it; DIR
#                     is removed when the check exits 0 and kept, to be read,
#                     when it fails
#   finish MESSAGE... ends the check: prints MESSAGE and exits 0 when nothing
#                     failed, else prints the count and exits 1
failures=0
fail() {
  printf '%s\n' "$*"
  failures=$((failures + 1))
}
work_folder() {
  work=$1
  rm -rf "$work"
  mkdir -p "$work"
  trap remove_work_if_passed EXIT
}
remove_work_if_passed() {
  local status=$?
  [ "$status" -ne 0 ] || rm -rf "$work"
  exit "$status"
}
finish() {
  if [ "$failures" -eq 0 ]; then
    printf '%s\n' "$*"
    exit 0
  fi
  echo "$failures failed"
  exit 1
}
