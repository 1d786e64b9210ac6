#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# areas.sh SOURCE_DIR WORK_DIR
# scripts/lib/areas.sh, the guard each leg runs after its tests, on a stand-in project of
# two areas built through presets: a run of both passes; a run without tests, with an area
# or a test filtered away, or of a build with an area the leg lacks is refused, naming
# them, unless the leg leaves them out. LastTest.log is left as it was.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "SOURCE_DIR WORK_DIR" "$@"
source=$1
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$2"
guard=$source/scripts/lib/areas.sh

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(stand_in NONE)
enable_testing()
add_test(NAME first COMMAND true)
add_test(NAME first_again COMMAND true)
add_test(NAME second COMMAND true)
set_tests_properties(first first_again PROPERTIES LABELS one)
set_tests_properties(second PROPERTIES LABELS two)
CMAKE
cat >"$work/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [{"name": "leg", "binaryDir": "${sourceDir}/build/${presetName}"},
                       {"name": "untested", "inherits": "leg"},
                       {"name": "filtered", "inherits": "leg"},
                       {"name": "nothing", "inherits": "leg"},
                       {"name": "short", "inherits": "leg"}],
  "buildPresets": [{"name": "leg", "configurePreset": "leg"},
                   {"name": "untested", "configurePreset": "untested"},
                   {"name": "filtered", "configurePreset": "filtered"},
                   {"name": "nothing", "configurePreset": "nothing"},
                   {"name": "short", "configurePreset": "short"}],
  "testPresets": [{"name": "leg", "configurePreset": "leg"},
                  {"name": "filtered", "configurePreset": "filtered", "filter": {"exclude": {"label": "two"}}},
                  {"name": "nothing", "configurePreset": "nothing", "filter": {"include": {"name": "none"}}},
                  {"name": "short", "configurePreset": "short", "filter": {"exclude": {"name": "^first_again$"}}}],
  "workflowPresets": [
    {"name": "leg", "steps": [{"type": "configure", "name": "leg"}, {"type": "build", "name": "leg"}, {"type": "test", "name": "leg"}]},
    {"name": "untested", "steps": [{"type": "configure", "name": "untested"}, {"type": "build", "name": "untested"}]},
    {"name": "filtered", "steps": [{"type": "configure", "name": "filtered"}, {"type": "build", "name": "filtered"}, {"type": "test", "name": "filtered"}]},
    {"name": "nothing", "steps": [{"type": "configure", "name": "nothing"}, {"type": "build", "name": "nothing"}, {"type": "test", "name": "nothing"}]},
    {"name": "short", "steps": [{"type": "configure", "name": "short"}, {"type": "build", "name": "short"}, {"type": "test", "name": "short"}]}
  ]
}
JSON

# preset | the leg's areas [-- what it leaves out] | the guard's status | what its verdict must say
while IFS='|' read -r preset areas status said; do
  if ! (cd "$work" && cmake --workflow --preset "$preset") >"$work/$preset.log" 2>&1; then
    cat "$work/$preset.log"
    fail "$preset: the stand-in workflow failed"
    continue
  fi
  read -ra areas <<<"$areas"
  out=$(bash "$guard" "$work/build/$preset" "${areas[@]}" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || ! says "$said" "$out"; then
    fail "$preset ${areas[*]}: the guard exited $got, expected $status, saying '$said'; it said: $out"
  fi
done <<'ROWS'
leg|one two|0|every area ran its tests: one 2, two 1
untested|one two|1|no test has run there
filtered|one two|1|the area two ran no test
nothing|one two|1|the area one ran no test
nothing|one two|1|the area two ran no test
short|one two|1|the area one did not run: first_again
short|one two -- first_again|0|every area ran its tests: one 1, two 1 (left out: first_again)
leg|one|1|the build has tests of the area two, which the leg neither runs nor leaves out
leg|one -- two|0|every area ran its tests: one 2 (left out: two)
leg|one -- others|0|every area ran its tests: one 2 (left out: others)
ROWS

(cd "$work" && cmake --workflow --preset leg) >/dev/null 2>&1 && bash "$guard" "$work/build/leg" one two >/dev/null
grep -q ' Testing: second$' "$work/build/leg/Testing/Temporary/LastTest.log" ||
  fail "the guard did not leave the run's LastTest.log as it found it"

finish "the areas guard passes a leg that ran every test of its areas, and refuses one that ran none" \
  "or not all of an area, or whose areas lost one its build has, unless the leg leaves it out"
