#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# areas.sh BUILD_DIR AREA...
# Run by a leg after its tests: the last ctest run in BUILD_DIR must have
# run at least one test of each AREA, a ctest label (tests/README.md), so
# that a leg whose tests were left out, filtered away or never run cannot
# pass empty. The tests run are those LastTest.log names; an area's are
# those `ctest -N -L` lists. Fails, naming each area that ran no test.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 2 - "BUILD_DIR AREA..." "$@"
build=$1
shift
log=$build/Testing/Temporary/LastTest.log
if [ ! -s "$log" ]; then
  echo "$build: no test has run there (no $log); areas that ran no test: $*"
  exit 1
fi
ran=$(sed -n 's/^[0-9]*\/[0-9]* Testing: //p' "$log" | sort -u)
empty=()
counts=()
for area in "$@"; do
  listed=$(cd "$build" && ctest -N -L "^$area\$" | sed -n 's/^ *Test *#[0-9]*: //p' | sort -u)
  count=$(comm -12 <(printf '%s\n' "$ran") <(printf '%s\n' "$listed") | grep -c .)
  [ "$count" -gt 0 ] || empty+=("$area")
  counts+=("$area $count")
done
if [ "${#empty[@]}" -gt 0 ]; then
  echo "$build: areas that ran no test: ${empty[*]}"
  exit 1
fi
echo "$build: every area ran tests: $(IFS=,; echo "${counts[*]}" | sed 's/,/, /g')"
