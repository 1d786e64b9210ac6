#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# planted_properties.sh PROOF_DIR BUILD_DIR [FAULT]
# The proof's tests as ctest has them registered in BUILD_DIR, the proof's
# build folder, held to the files of PROOF_DIR, tests/proof:
# - data_models.txt has a row for each of the four data models, 64- and
#   32-bit words with char signed and unsigned, and each harness HARNESS.c
#   is proved on each row, by the test proof_HARNESS_MODEL;
# - each stand-in stand_ins/FAULT.sed has its test proof_refuses_FAULT, and
#   each such test runs its stand-in and requires status 10 and the whole
#   line "failed: PROPERTY" (refuses.sh --line), where PROPERTY is asserted
#   by the harness the stand-in names or by a header, or is one of CBMC's
#   own checks (its name, " in ", the expression checked);
# - each property asserted (each __CPROVER_assert of the harnesses and
#   headers, its description the last string of the call) is refused on by
#   some stand-in, so that an assertion made vacuous fails that fault's test.
# It reads files and ctest's list alone, and needs no CBMC. FAULT, a sed
# script of stand_ins/planted_properties/, plants a fault the check must
# refuse; its line "# planted in: WHAT" names what it is applied to: the
# tests registered (a line a test: its name and its command's words, each
# after a tab), data_models.txt, or the harnesses (each .c and .h).
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 3 "PROOF_DIR BUILD_DIR [FAULT]" "$@"
proof=$1 build=$2 fault=${3:-}
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
scratch_folder

# The tests, from ctest run on a copy of the folder's CTestTestfile.cmake,
# which names them, so that its run writes no log into BUILD_DIR.
cp "$build/CTestTestfile.cmake" "$work/" || exit 1
json=$(cd "$work" && ctest -C "${ODBC_INSTALLER_CONFIG-}" --show-only=json-v1) ||
  { echo "ctest --show-only=json-v1 failed on $build"; exit 1; }
# JSON strings undone: \" and \\ (a \uXXXX, a non-ASCII byte, is left
# undone: it can stand only in a folder's name, which nothing here reads).
awk '
  function unquote(s,   out, c, i) {
    sub(/^[ \t]*"/, "", s); sub(/",?[ \t]*$/, "", s)
    out = ""
    for (i = 1; i <= length(s); i++) {
      c = substr(s, i, 1)
      if (c == "\\") c = substr(s, ++i, 1)
      out = out c
    }
    return out
  }
  /^      "command" : $/ { in_command = 1; words = ""; next }
  in_command && /^      \[$/ { next }
  in_command && /^      \],?$/ { in_command = 0; next }
  in_command { words = words "\t" unquote($0); next }
  /^      "name" : / { print unquote(substr($0, index($0, ":") + 1)) words; words = "" }
' <<<"$json" >"$work/registered" || exit 1
cp "$proof/data_models.txt" "$work/data_models.txt" || exit 1
mkdir "$work/harnesses" && cp "$proof"/*.c "$proof"/*.h "$work/harnesses/" || exit 1

if [ -n "$fault" ]; then
  case $(sed -n 's/^# planted in: //p' "$fault") in
    "the tests registered") targets=("$work/registered") ;;
    data_models.txt) targets=("$work/data_models.txt") ;;
    "the harnesses") targets=("$work"/harnesses/*) ;;
    *) echo "${fault##*/} has no line '# planted in: ' the tests registered, data_models.txt or the harnesses"; exit 2 ;;
  esac
  changed=0
  for target in "${targets[@]}"; do
    sed -f "$fault" "$target" >"$target.planted" || exit 1
    cmp -s "$target" "$target.planted" || changed=$((changed + 1))
    mv "$target.planted" "$target"
  done
  [ "$changed" -gt 0 ] || { echo "the fault ${fault##*/} changes nothing"; exit 1; }
fi

# A test's words, by its name: the command's words after a tab.
declare -A command=()
while IFS= read -r line; do
  command[${line%%$'\t'*}]=${line#*$'\t'}
done <"$work/registered"

# The four data models, each a row of the table, and each harness proved
# on each row.
models=$(awk -F'|' '/^[[:space:]]*(#|$)/ { next } { gsub(/[[:space:]]/, "", $1); print $1 }' "$work/data_models.txt")
for bits in 64 32; do
  for char in signed unsigned; do
    grep -Fqx "${bits}_$char" <<<"$models" || fail "data_models.txt has no row ${bits}_$char"
  done
done
for harness in "$work"/harnesses/*.c; do
  harness=${harness##*/}
  while IFS= read -r model; do
    test=proof_${harness%.c}_$model
    IFS=$'\t' read -ra words <<<"${command[$test]-}"
    [[ ${words[0]-} == */proof.sh && ${words[*]: -2} == "${harness%.c} $model" ]] ||
      fail "$harness is not proved on $model: no test $test runs proof.sh on it"
  done <<<"$models"
done

# Each assertion's description, a line each, by file. Each call is read
# with the file's lines joined, since a call may span several; its
# description is the string before the call's closing parenthesis. A call
# of no such string is named, never skipped.
declare -A asserted=()
count=0
for file in "$work"/harnesses/*.c "$work"/harnesses/*.h; do
  name=${file##*/}
  calls=$(grep -c '__CPROVER_assert(' "$file")
  found=0
  while IFS= read -r call; do
    [ -n "$call" ] || continue
    found=$((found + 1))
    [[ $call =~ \"([^\"]*)\"[[:space:]]*\)[[:space:]]*\;$ ]] ||
      { fail "$name: an assertion with no description last: $call"; continue; }
    asserted[$name]+=${BASH_REMATCH[1]}$'\n'
  done < <(tr '\n' ' ' <"$file" | grep -o '__CPROVER_assert([^;]*;')
  [ "$found" -eq "$calls" ] ||
    fail "$name: $calls lines call __CPROVER_assert, but $found calls were read"
  count=$((count + found))
done
[ "$count" -gt 0 ] || fail "no __CPROVER_assert found in the harnesses"
in_headers=
for file in "$work"/harnesses/*.h; do
  in_headers+=${asserted[${file##*/}]-}
done

# Each stand-in refused by its test, on a property given whole.
cbmc_check="^(dereference failure: [a-z ]+|pointer arithmetic: [a-z ]+|array '[^']+' (upper|lower) bound|"
cbmc_check+="arithmetic overflow on [^ ].*|shift distance (too large|is negative)|shift operand is negative|"
cbmc_check+="division by zero|pointer relation: [a-z ]+) in [^ ].*$"
for stand_in in "$proof"/stand_ins/*.sed; do
  fault_name=${stand_in##*/}
  [ -n "${command[proof_refuses_${fault_name%.sed}]+set}" ] ||
    fail "stand_ins/$fault_name is refused by no test proof_refuses_${fault_name%.sed}"
done
refused=
for test in $(printf '%s\n' "${!command[@]}" | sort); do
  [[ $test == proof_refuses_* ]] || continue
  fault_name=${test#proof_refuses_}
  IFS=$'\t' read -ra words <<<"${command[$test]}"
  stand_in=$proof/stand_ins/$fault_name.sed
  if [[ ${#words[@]} -lt 6 || ${words[0]} != */refuses.sh || ${words[-2]} != */stand_ins/$fault_name.sed ||
    ! -f $stand_in ]]; then
    fail "$test does not run its stand-in stand_ins/$fault_name.sed through refuses.sh"
    continue
  fi
  [ "${words[1]}" = --line ] ||
    { fail "$test does not ask for its property as a whole line (refuses.sh --line)"; continue; }
  [ "${words[2]}" = 10 ] || fail "$test asks for the status ${words[2]}, not CBMC's 10"
  property=${words[3]#failed: }
  refused+=$property$'\n'
  harness=$(sed -n 's/^# proof: \([a-z_]*\) on .*/\1/p' "$stand_in").c
  if [ "${words[3]}" = "$property" ] || [ -z "$property" ] || ! {
    grep -Fqx -- "$property" <<<"${asserted[$harness]-}$in_headers" || [[ $property =~ $cbmc_check ]]
  }; then
    fail "$test asks for '${words[3]}': no property that $harness or a header asserts, nor one of CBMC's checks"
  fi
done

# Each property asserted refused on by some stand-in.
for file in "$work"/harnesses/*.c "$work"/harnesses/*.h; do
  while IFS= read -r property; do
    [ -n "$property" ] || continue
    grep -Fqx -- "$property" <<<"$refused" ||
      fail "${file##*/}: no planted fault is refused on: $property"
  done <<<"${asserted[${file##*/}]-}"
done
finish "each of the $count properties asserted is refused on by a planted fault; each stand-in is" \
  "refused on its property, whole; each harness is proved on each of the four data models"
