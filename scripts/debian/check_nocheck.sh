#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_nocheck.sh NOCHECK_LOG CHECKED_LOG
# A nocheck build compiles the library and no program of tests/, examples/
# or bench/. The two verbose build logs show it: the nocheck one compiles
# the library's source and nothing of those folders, while the checked
# build's log, read the same way, does compile the test programs.
set -eu
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../print_header.sh" "$0" ;;
esac
[ "$#" -eq 2 ] || { echo "usage: $0 NOCHECK_LOG CHECKED_LOG" >&2; exit 2; }
nocheck=$1 checked=$2
compiled=' -c [^ ]*/'
grep -Eq "${compiled}installer/SQLValidDSN\\.cpp\$" "$nocheck" ||
  { echo "$nocheck shows no compile of the library: is the log verbose?"; exit 1; }
grep -Eq "${compiled}tests/[^ ]*\$" "$checked" ||
  { echo "$checked shows no test program compiled"; exit 1; }
if grep -E "${compiled}(tests|examples|bench)/[^ ]*\$" "$nocheck"; then
  echo "the nocheck build compiled the programs above"
  exit 1
fi
echo "the nocheck build compiled the library alone"
