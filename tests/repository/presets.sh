#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# presets.sh CMAKE SOURCE_DIR WORK_DIR PRESET...
# cmake/presets/legs.json must be what cmake/write_presets.cmake makes of the tables,
# and CMake must read each PRESET (every preset a leg names) of every type. A new
# architecture row in a copy must fail the check, saying how to write the file again.
# The presets' settings, each leg's test presets and the flag table's exclusion are
# checked too, and copies that break each are refused.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 4 - "CMAKE SOURCE_DIR WORK_DIR PRESET..." "$@"
cmake=$1 source=$2 work=$3
shift 3
presets=("$@")
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

# presets_of DIR TYPE: the presets of TYPE that CMake reads in DIR; with LDFLAGS set,
# without which ubuntu-lto's (flags from the environment) are not listed.
presets_of() {
  (cd "$1" && LDFLAGS=${LDFLAGS:--Wl,-O1} "$cmake" --list-presets="$2") | sed -n 's/^  "\([^"]*\)".*/\1/p'
}
# has_presets DIR NAME...: each NAME is a preset of every type in DIR.
has_presets() {
  local dir=$1 type listed name
  shift
  for type in configure build test workflow; do
    listed=$(presets_of "$dir" "$type")
    for name in "$@"; do
      grep -qx "$name" <<<"$listed" || fail "$dir: no $type preset $name"
    done
  done
}

"$cmake" -DCHECK=ON -P "$source/cmake/write_presets.cmake" || fail "the presets are stale"
has_presets "$source" "${presets[@]}"

work_folder "$work"
tables_copy "$source" "$work" && writable_copy "$source/CMakePresets.json" "$work" || fail "could not copy the presets"
echo 'zz64 | cross | zz64 | zz64-linux-gnu | zz64 | qemu-zz64 | 64 | big | ZZ | a row to check the check' \
  >>"$work/cmake/architectures.txt"
if stale=$("$cmake" -DCHECK=ON -P "$work/cmake/write_presets.cmake" 2>&1); then
  fail "the check passes presets that lack a new row"
else
  says 'cmake -P cmake/write_presets.cmake' "$stale" ||
    fail "the check fails without saying how to write the presets again: $stale"
fi
"$cmake" -P "$work/cmake/write_presets.cmake" >/dev/null || fail "the presets could not be written again"
"$cmake" -DCHECK=ON -P "$work/cmake/write_presets.cmake" >/dev/null ||
  fail "the check fails on presets just written"
has_presets "$work" "${presets[@]}" zz64
(cd "$work" && "$cmake" --list-presets=test) >/dev/null || fail "the written presets could not be read"
grep -A4 '"name": "zz64",$' "$work/cmake/presets/legs.json" | grep -Fq '"label": "^(verdicts|header|binary|abi|configure|example|consumers)$"' ||
  fail "the test preset zz64 does not run the areas of the cross leg of cmake/legs.txt"

# The presets' settings, in the tree, and refused in copies changed as below.
settings=$source/tests/repository/preset_settings.cmake
"$cmake" -DSOURCE="$source" -P "$settings" || fail "the presets' settings, above"
cp "$work/cmake/presets/legs.json" "$work/written.json"
# planted change | the refusal's words
while IFS='|' read -r change said; do
  sed "$change" "$work/written.json" >"$work/cmake/presets/legs.json"
  if out=$("$cmake" -DSOURCE="$work" -P "$settings" 2>&1); then
    fail "the settings check passes presets changed by '$change'"
  elif ! says "$said" "$out"; then
    fail "the settings check refuses '$change' without '$said': $out"
  fi
done <<'CHANGES'
/"inherits": "base",$/{N;s/"inherits": "base",\n *"configurePreset": "zz64",/"configurePreset": "zz64",/;}|the test preset zz64 does not print a failing test's output
/"inherits": "base",$/{N;s/"inherits": "base",\n *"configurePreset": "zz64",/"configurePreset": "zz64",/;}|the test preset zz64 passes when it finds no test
s/, {"type": "test", "name": "zz64"}//|the workflow preset zz64 has the steps 'configure, build'
s/"inherits": \["sanitize-tests", "base"\]/"inherits": "base"/|the test preset sanitize does not inherit its settings, sanitize-tests
CHANGES

# flags_once JSON: the flag table is left out of the test presets of the builds with another's
# compiler and toolchain, and no other test preset leaves out a test.
flags_once() {
  local preset status=0
  for preset in sanitize tsan ubuntu-lto fedora-lto clang-lto; do
    grep -A4 "\"name\": \"$preset\",\$" "$1" | grep -Fq '"exclude": {"name": "^(flags)$"}' ||
      { echo "the test preset $preset runs the flag table, which another build's compiler runs"; status=1; }
  done
  for preset in x86_64 i686 clang; do
    ! grep -A4 "\"name\": \"$preset\",\$" "$1" | grep -Fq '"exclude"' ||
      { echo "the test preset $preset leaves out tests"; status=1; }
  done
  return "$status"
}
# legs_held JSON: each leg's test presets run its areas alone, logging to build/logs/<leg>/.
legs_held() {
  local leg field value names="" preset entry status=0
  while IFS=$'\t' read -r leg field value; do
    case $field in
      presets) names=$value ;;
      areas)
        for preset in $names; do
          entry=$(grep -A4 "^      \"name\": \"$preset\",\$" "$1" | grep -A2 '"configurePreset"')
          says "\"filter\": {\"include\": {\"label\": \"^(${value// /|})\$\"}" "$entry" ||
            { echo "the test preset $preset does not run the areas of the leg $leg alone"; status=1; }
          says "\"outputLogFile\": \"\${sourceDir}/build/logs/$leg/$preset.ctest.log\"" "$entry" ||
            { echo "the test preset $preset logs outside build/logs/$leg/"; status=1; }
        done
        ;;
    esac
  done <<<"$legs"
  return "$status"
}
legs=$("$cmake" -P "$source/cmake/print_legs.cmake") || fail "the legs could not be read"
legs_held "$source/cmake/presets/legs.json" || fail "the test presets and their legs, above"
sed -e 's|"label": "^(verdicts|header|binary|abi|configure|example|consumers|memcheck)$"|"label": ".*"|' \
  -e 's|build/logs/i686/i686.ctest.log|build/i686/ctest.log|' "$work/written.json" >"$work/unheld.json"
out=$(legs_held "$work/unheld.json") && fail "test presets that run every area and log elsewhere pass"
says "the test preset i686 does not run the areas of the leg i686 alone" "$out" &&
  says "the test preset i686 logs outside build/logs/i686/" "$out" ||
  fail "presets that run every area and log elsewhere, refused without saying so: $out"
flags_once "$source/cmake/presets/legs.json" || fail "the flag table's exclusion, above"
sed 's/, "exclude": {"name": "^(flags)$"}//' "$work/written.json" >"$work/no_exclusion.json"
out=$(flags_once "$work/no_exclusion.json") && fail "presets that run the flag table in every build pass"
says "the test preset tsan runs the flag table" "$out" || fail "the flag table run everywhere, refused without saying so: $out"

finish "the presets hold a configure, build, test and workflow preset for each preset of the legs: ${presets[*]};" \
  "each test preset fails on finding no test, and each workflow runs its tests"
