#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# refuses.sh [--line] STATUS TEXT COMMAND [ARG...]
# The one wrapper of every planted-fault test (the *_refuses_* families):
# COMMAND, a check run on a stand-in with a planted fault, must refuse it,
# exiting with STATUS, and say TEXT somewhere in what it writes to its
# standard output and error (its blanks and line breaks folded, as a tool
# may wrap its lines anywhere; with --line: as a whole line of its own), so
# that a check which fails for some other reason does not pass.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 - "[--line] STATUS TEXT COMMAND [ARG...]" "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/check.sh"
whole=
if [ "${1:-}" = --line ]; then
  whole=yes
  shift
fi
[ $# -ge 3 ] || usage_error "too few arguments"
expected=$1 text=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq "$expected" ] || { echo "${1##*/} exited with $status, not $expected"; exit 1; }
if [ -n "$whole" ]; then
  grep -Fqx -- "$text" <<<"$output"
else
  says "$text" "$output"
fi || { echo "the refusal does not say: $text"; exit 1; }
echo "refused, saying: $text"
