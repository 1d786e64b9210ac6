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
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --tool=memcheck --quiet --log-file="$log" --error-exitcode=99 --fair-sched=yes \
  --soname-synonyms=somalloc=NONE \
  --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
  --track-origins=yes "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$log" ]; then
  echo "== valgrind memcheck: $*" >&2
  cat "$log" >&2
fi
exit "$status"
