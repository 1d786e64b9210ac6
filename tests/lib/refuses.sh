#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# refuses.sh [--line] STATUS TEXT COMMAND [ARG...]
# The one wrapper of every planted-fault test (*_refuses_*): COMMAND, a check on a planted
# fault, must exit with STATUS and say TEXT (blanks and line breaks folded; --line: as a
# whole line), so that a check which fails for another reason does not pass.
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
