#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# memcheck.sh PROGRAM [ARG...]
# Runs PROGRAM under valgrind's memcheck, with its standard streams and exit
# status, unless memcheck finds an error: a read of an undefined or freed
# byte, a bad free, or a block definitely leaked; then its report goes to
# the standard error and the exit status is 99. Also usable as the emulator
# argument of a test script that runs a program many times.
#
# --fair-sched=yes: valgrind runs one thread at a time, and by default may
# leave a thread that sends signals waiting for seconds behind a busy one.
# --soname-synonyms=somalloc=NONE: valgrind replaces the malloc family in
# the C library by its SONAME, libc.so*; musl's has no SONAME, so without
# this its malloc is never replaced, and memcheck sees no block at all.
# --track-origins=yes and --read-inline-info=yes find no more errors, but
# say where an uninitialised value came from and name inlined functions in
# the stacks; they make a run two to three times as slow. The program runs
# without them, and only a run in which memcheck saw an error runs again
# with them (its output thrown away, its input none), so that the report
# printed says all it can.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 - "PROGRAM [ARG...]" "$@"
log=$(mktemp) again=$(mktemp)
trap 'rm -f "$log" "$again"' EXIT
memcheck() { # memcheck LOG DIAGNOSTICS PROGRAM [ARG...]
  valgrind --tool=memcheck --quiet --log-file="$1" --error-exitcode=99 --fair-sched=yes \
    --soname-synonyms=somalloc=NONE \
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --track-origins="$2" --read-inline-info="$2" "${@:3}"
}
memcheck "$log" no "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$log" ]; then
  memcheck "$again" yes "$@" </dev/null >/dev/null 2>&1
  [ -s "$again" ] && mv "$again" "$log"
  echo "== valgrind memcheck: $*" >&2
  cat "$log" >&2
fi
exit "$status"
