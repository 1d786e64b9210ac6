#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# areas.sh SOURCE_DIR WORK_DIR
# scripts/lib/areas.sh, the guard every leg runs after its tests, on a
# stand-in project with two areas, `one` and `two`, built through presets
# as a leg builds: a workflow that runs both areas passes; a workflow
# without its test step, a test preset whose filter leaves one area out,
# and one that runs no test at all (without noTestsAction) must each be
# refused, naming the areas that ran no test.
set -u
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
add_test(NAME second COMMAND true)
set_tests_properties(first PROPERTIES LABELS one)
set_tests_properties(second PROPERTIES LABELS two)
CMAKE
cat >"$work/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [{"name": "leg", "binaryDir": "${sourceDir}/build/${presetName}"},
                       {"name": "untested", "inherits": "leg"},
                       {"name": "filtered", "inherits": "leg"},
                       {"name": "nothing", "inherits": "leg"}],
  "buildPresets": [{"name": "leg", "configurePreset": "leg"},
                   {"name": "untested", "configurePreset": "untested"},
                   {"name": "filtered", "configurePreset": "filtered"},
                   {"name": "nothing", "configurePreset": "nothing"}],
  "testPresets": [{"name": "leg", "configurePreset": "leg"},
                  {"name": "filtered", "configurePreset": "filtered", "filter": {"exclude": {"label": "two"}}},
                  {"name": "nothing", "configurePreset": "nothing", "filter": {"include": {"name": "none"}}}],
  "workflowPresets": [
    {"name": "leg", "steps": [{"type": "configure", "name": "leg"}, {"type": "build", "name": "leg"}, {"type": "test", "name": "leg"}]},
    {"name": "untested", "steps": [{"type": "configure", "name": "untested"}, {"type": "build", "name": "untested"}]},
    {"name": "filtered", "steps": [{"type": "configure", "name": "filtered"}, {"type": "build", "name": "filtered"}, {"type": "test", "name": "filtered"}]},
    {"name": "nothing", "steps": [{"type": "configure", "name": "nothing"}, {"type": "build", "name": "nothing"}, {"type": "test", "name": "nothing"}]}
  ]
}
JSON

# preset | the guard's status | what its verdict must say
while IFS='|' read -r preset status said; do
  if ! (cd "$work" && cmake --workflow --preset "$preset") >"$work/$preset.log" 2>&1; then
    cat "$work/$preset.log"
    fail "$preset: the stand-in workflow failed"
    continue
  fi
  out=$(bash "$guard" "$work/build/$preset" one two 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -Fq -- "$said" <<<"$out"; then
    fail "$preset: the guard exited $got, expected $status, saying '$said'; it said: $out"
  fi
done <<'ROWS'
leg|0|every area ran tests: one 1, two 1
untested|1|no test has run there
filtered|1|areas that ran no test: two
nothing|1|areas that ran no test: one two
ROWS

finish "the areas guard passes a leg that ran every area, and refuses one that ran none of an area"
