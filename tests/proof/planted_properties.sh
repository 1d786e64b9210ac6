#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# planted_properties.sh PROOF_DIR [FAULT]
# Every property the proof's harnesses assert (each __CPROVER_assert of the
# harnesses and headers of PROOF_DIR, its description the last string of
# the call) is the property of at least one row of PROOF_DIR/refusals.txt:
# a planted fault is refused on it, so that an assertion made vacuous
# fails that fault's test. The properties of CBMC's own checks that rows
# name besides are not the harnesses' and are not looked for. It reads
# the files alone and needs no CBMC. FAULT, a sed expression, is applied to a
# copy of refusals.txt first: a planted fault the check must refuse.
set -u
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../../scripts/print_header.sh" "$0" ;;
esac
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: $0 PROOF_DIR [FAULT]" >&2; exit 2; }
proof=$1 fault=${2:-}
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

table=$(cat "$proof/refusals.txt") || exit 1
if [ -n "$fault" ]; then
  planted=$(sed -e "$fault" <<<"$table") || exit 1
  [ "$planted" != "$table" ] || { echo "the fault '$fault' changes nothing in refusals.txt"; exit 1; }
  table=$planted
fi
# The property of each row: its fourth cell, blanks round it trimmed.
refused=$(awk -F'|' '/^[[:space:]]*(#|$)/ { next }
  { gsub(/^[[:space:]]+|[[:space:]]+$/, "", $4); print $4 }' <<<"$table")

# Each call, read with the file's lines joined, since a call may span
# several; its description, the string before the call's closing
# parenthesis. A call of no such string is named, never skipped.
count=0
for file in "$proof"/*.c "$proof"/*.h; do
  calls=$(grep -c '__CPROVER_assert(' "$file")
  found=0
  while IFS= read -r call; do
    [ -n "$call" ] || continue
    found=$((found + 1))
    [[ $call =~ \"([^\"]*)\"[[:space:]]*\)[[:space:]]*\;$ ]] ||
      { fail "${file##*/}: an assertion with no description last: $call"; continue; }
    property=${BASH_REMATCH[1]}
    grep -Fqx -- "$property" <<<"$refused" ||
      fail "${file##*/}: no planted fault of refusals.txt is refused on: $property"
  done < <(tr '\n' ' ' <"$file" | grep -o '__CPROVER_assert([^;]*;')
  [ "$found" -eq "$calls" ] ||
    fail "${file##*/}: $calls lines call __CPROVER_assert, but $found calls were read"
  count=$((count + found))
done
[ "$count" -gt 0 ] || fail "no __CPROVER_assert found in $proof"
finish "each of the $count properties the harnesses assert is refused on by a planted fault"
