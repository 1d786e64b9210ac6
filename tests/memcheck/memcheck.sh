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
# --track-origins=yes finds no more errors, but says where an uninitialised
# value came from, and makes a run two to three times as slow: the program
# runs without it, and only a run in which memcheck saw an uninitialised
# value runs again with it (its output thrown away, its input none), so
# that the report printed names the origin.
set -u
log=$(mktemp) origins=$(mktemp)
trap 'rm -f "$log" "$origins"' EXIT
memcheck() { # memcheck LOG TRACK_ORIGINS PROGRAM [ARG...]
  valgrind --tool=memcheck --quiet --log-file="$1" --error-exitcode=99 --fair-sched=yes \
    --soname-synonyms=somalloc=NONE \
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --track-origins="$2" "${@:3}"
}
memcheck "$log" no "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$log" ]; then
  if grep -q 'uninitialised value' "$log"; then
    memcheck "$origins" yes "$@" </dev/null >/dev/null 2>&1
    [ -s "$origins" ] && mv "$origins" "$log"
  fi
  echo "== valgrind memcheck: $*" >&2
  cat "$log" >&2
fi
exit "$status"
