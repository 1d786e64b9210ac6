#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_memcheck_refuses.sh PROGRAM TEXT
# memcheck.sh must refuse PROGRAM, a stand-in with a planted memory fault:
# exit with 99, and report TEXT, the words valgrind names the fault by.
set -u
program=$1 text=$2
here=$(cd "$(dirname "$0")" && pwd)
report=$("$here/memcheck.sh" "$program" 2>&1 >/dev/null)
status=$?
printf '%s\n' "$report"
[ "$status" -eq 99 ] || { echo "memcheck.sh exited with $status, not 99"; exit 1; }
grep -Fq -- "$text" <<<"$report" || { echo "the report does not say: $text"; exit 1; }
echo "refused, saying: $text"
