#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# areas.sh [-C CONFIG] BUILD_DIR AREA... [-- LEFT_OUT...]
# Run by a leg after its tests: fails unless the last ctest run in BUILD_DIR ran every test
# of each AREA (a ctest label: the leg's AREAS) but those LEFT_OUT (its LEAVES: a test's name
# or a label), and every area the build has is an AREA or LEFT_OUT (`others`: every area but
# the AREAs; slow is no area). cmake/legs.txt says why. -C names the configuration of a
# multi-config generator's build.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 2 - "[-C CONFIG] BUILD_DIR AREA... [-- LEFT_OUT...]" "$@"
config=()
if [ "$1" = -C ]; then
  config=(-C "$2")
  shift 2
fi
build=$1
shift
areas=() left_out=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do areas+=("$1"); shift; done
[ $# -eq 0 ] || { shift; left_out=("$@"); }
[ "${#areas[@]}" -gt 0 ] || usage_error "no area named"
log=$build/Testing/Temporary/LastTest.log
if [ ! -s "$log" ]; then
  echo "$build: no test has run there (no $log); areas that ran no test: ${areas[*]}"
  exit 1
fi
# ctest -N writes a LastTest.log of its own: the run's is read first, put back at the end.
ran=$(sed -n 's/^[0-9]*\/[0-9]* Testing: //p' "$log" | sort -u)
cp "$log" "$log.run" || exit 1
trap 'mv -f "$log.run" "$log"' EXIT
# tests_of LABEL: the tests that carry LABEL, a line each.
tests_of() { (cd "$build" && ctest "${config[@]}" -N -L "^$1\$") | sed -n 's/^ *Test *#[0-9]*: //p' | sort -u; }
is_one_of() { # is_one_of WORD LIST...
  local word=$1 item
  shift
  for item in "$@"; do [ "$item" = "$word" ] && return 0; done
  return 1
}

excused=$(for word in "${left_out[@]}"; do echo "$word"; tests_of "$word"; done | sort -u)
problems=()
counts=()
for area in "${areas[@]}"; do
  listed=$(tests_of "$area")
  count=$(comm -12 <(printf '%s\n' "$ran") <(printf '%s\n' "$listed") | grep -c .)
  missing=$(comm -23 <(printf '%s\n' "$listed") <(printf '%s\n' "$ran") |
    comm -23 - <(printf '%s\n' "$excused") | grep . | paste -sd ' ' -)
  if [ "$count" -eq 0 ]; then
    problems+=("the area $area ran no test")
  elif [ -n "$missing" ]; then
    problems+=("the area $area did not run: $missing")
  fi
  counts+=("$area $count")
done
if ! is_one_of others "${left_out[@]}"; then
  labels=$(cd "$build" && ctest "${config[@]}" --print-labels | sed -n 's/^  //p')
  for label in $labels; do
    [ "$label" = slow ] && continue
    is_one_of "$label" "${areas[@]}" "${left_out[@]}" ||
      problems+=("the build has tests of the area $label, which the leg neither runs nor leaves out")
  done
fi
if [ "${#problems[@]}" -gt 0 ]; then
  echo "$build: the tests run are not the leg's:"
  printf '  %s\n' "${problems[@]}"
  exit 1
fi
echo "$build: every area ran its tests: $(IFS=,; echo "${counts[*]}" | sed 's/,/, /g')" \
  "${left_out[*]:+(left out: ${left_out[*]})}"
