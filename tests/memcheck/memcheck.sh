#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# memcheck.sh PROGRAM [ARG...]
# Runs PROGRAM under valgrind's memcheck, with its streams and exit status, unless memcheck
# finds an error (an undefined or freed byte read, a bad free, a definite leak): then its
# report goes to standard error and the status is 99. Also an emulator of a test's runs.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 - "PROGRAM [ARG...]" "$@"
log=$(mktemp) again=$(mktemp)
trap 'rm -f "$log" "$again"' EXIT
# --fair-sched=yes: else valgrind may leave a thread that sends signals waiting for seconds.
# --soname-synonyms=somalloc=NONE: valgrind finds the C library's malloc by a SONAME musl's lacks.
memcheck() { # memcheck LOG DIAGNOSTICS PROGRAM [ARG...]
  valgrind --tool=memcheck --quiet --log-file="$1" --error-exitcode=99 --fair-sched=yes \
    --soname-synonyms=somalloc=NONE \
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --track-origins="$2" --read-inline-info="$2" "${@:3}"
}
# --track-origins and --read-inline-info find nothing more, but say more, two to
# three times as slowly: only a run in which memcheck saw an error runs again with them.
memcheck "$log" no "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$log" ]; then
  memcheck "$again" yes "$@" </dev/null >/dev/null 2>&1
  [ -s "$again" ] && mv "$again" "$log"
  echo "== valgrind memcheck: $*" >&2
  cat "$log" >&2
fi
exit "$status"
