#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# proof.sh CBMC SOURCE_DIR WORK HARNESS MODEL
# proof.sh CBMC SOURCE_DIR WORK STAND_IN FAILED
# Proves the library's source, installer/SQLValidDSN.cpp of SOURCE_DIR as
# it is, against the harness HARNESS.c of this folder with CBMC (the cbmc
# program CBMC, with goto-cc and goto-instrument beside it), for the data
# model MODEL, a row of data_models.txt: 64_signed, 64_unsigned, 32_signed
# or 32_unsigned (the word size of x86_64 or i686, and char signed as on
# x86 or unsigned as on arm, powerpc and s390x), compiled with the row's
# flags, and the harness told the word size and the signedness the name
# gives. Given a STAND_IN instead, a sed script of stand_ins/, it plants
# that fault in a copy of the source, which must differ from the source,
# and runs the harness and the model the stand-in names on a line of its
# own, "# proof: HARNESS on MODEL"; one that ends ", planted in
# data_models.txt" plants its fault in a copy of the table of data models
# instead, which must differ from it. FAILED is the line its refusal asks
# for, "failed: PROPERTY": CBMC checks that property alone.
#
# The library is compiled from its preprocessed text, in which each
# thread_local is written static thread_local: C++ gives such an object
# static storage wherever it is declared, but CBMC's C++ front end gives a
# block-scope one without static automatic storage, so that a cache kept
# in it would go unseen.
#
# Every check CBMC has for memory, pointers and arithmetic is on, and so
# are the unwinding assertions: a loop bound too small fails the proof
# rather than leaving names out. A call to a function that CBMC has no
# body for would give it any result, so it fails the proof too.
#
# CBMC stops at the first property it finds violated (--stop-on-fail),
# which costs nothing when the proof holds. A stand-in's run checks only
# the properties described as its refusal's PROPERTY (CBMC's --property,
# each of that description): which of several violated properties CBMC
# meets first depends on the order of its checks, which a change that
# alters no verdict (the reserved characters in another order) changes,
# and a refusal must hold whatever that order is.
#
# Exits 0 when every property checked holds; 10 (CBMC's status) when one
# fails, after printing a line "failed: " and the violated property's
# description, and the counterexample, whose presence it checks; 1 on any
# other error, a PROPERTY that no property of the harness is described as
# among them. Its work folder WORK, with CBMC's whole output in cbmc.log,
# stays when the proof does not pass.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 5 5 \
  "CBMC SOURCE_DIR WORK HARNESS MODEL | CBMC SOURCE_DIR WORK STAND_IN FAILED" "$@"
cbmc=$1 source_dir=$2 stand_in='' planted_in='' property=''
case $5 in
  "failed: "?*)
    stand_in=$4 property=${5#failed: }
    # The one line "# proof: HARNESS on MODEL[, planted in data_models.txt]".
    said=$(sed -n 's/^# proof: //p' "$stand_in") || exit 2
    [[ $said =~ ^([a-z_]+)\ on\ ([0-9a-z_]+)(,\ planted\ in\ data_models\.txt)?$ ]] ||
      { echo "proof.sh: ${stand_in##*/} has no one line '# proof: HARNESS on MODEL', but: $said" >&2; exit 2; }
    name=${BASH_REMATCH[1]} model=${BASH_REMATCH[2]} planted_in=library
    [ -n "${BASH_REMATCH[3]}" ] && planted_in=models
    ;;
  *) name=$4 model=$5 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
harness=$here/$name.c
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
work_folder "$3"
tools=$(dirname "$cbmc")

[ -f "$harness" ] || { echo "proof.sh: no harness $harness" >&2; exit 2; }
models=$here/data_models.txt
[[ $model =~ ^(32|64)_(signed|unsigned)$ ]] ||
  { echo "proof.sh: no data model named '$model'" >&2; exit 2; }

library=$source_dir/installer/SQLValidDSN.cpp
case $planted_in in
  models)
    sed -f "$stand_in" "$models" >"$work/data_models.txt" || exit 1
    if cmp -s "$models" "$work/data_models.txt"; then
      echo "proof.sh: the stand-in ${stand_in##*/} changes nothing in $models"
      exit 1
    fi
    echo "== the fault planted in the data models by ${stand_in##*/}:"
    diff -u "$models" "$work/data_models.txt" | tail -n +3
    models=$work/data_models.txt
    ;;
  library)
    sed -f "$stand_in" "$library" >"$work/SQLValidDSN.cpp" || exit 1
    if cmp -s "$library" "$work/SQLValidDSN.cpp"; then
      echo "proof.sh: the stand-in ${stand_in##*/} changes nothing in $library"
      exit 1
    fi
    library=$work/SQLValidDSN.cpp
    echo "== the fault planted by ${stand_in##*/}:"
    diff -u "$source_dir/installer/SQLValidDSN.cpp" "$library" | tail -n +3
    ;;
esac

# The model's flags, from its row of the table; the word size and the
# signedness its name gives, for data_model.h to check the compile against.
flags=$(awk -F'|' -v name="$model" '/^[[:space:]]*(#|$)/ { next }
  { gsub(/^[[:space:]]+|[[:space:]]+$/, "", $1); gsub(/^[[:space:]]+|[[:space:]]+$/, "", $2) }
  $1 == name { print $2; exit }' "$models")
[ -n "$flags" ] || { echo "proof.sh: no data model $model with its flags in $models"; exit 1; }
read -ra flags <<<"$flags"
signed=1
[ "${model#*_}" = unsigned ] && signed=0
flags+=(-DPROOF_WORD_BITS="${model%%_*}" -DPROOF_CHAR_SIGNED="$signed")

step() { # step COMMAND...: runs it, its output to the log, which is shown if it fails
  "$@" >>"$work/build.log" 2>&1 && return 0
  cat "$work/build.log"
  echo "proof.sh: failed: $*"
  exit 1
}
include=(-I "$source_dir/include" -I "$here")
# Each thread_local written static thread_local, in the preprocessed
# text (see above), which CBMC reads as C++ does: one thread runs a
# harness, so to it such an object is a static. The text differs from the
# source in nothing else, and its line markers point a counterexample at
# the source's lines.
step "$tools/goto-cc" "${flags[@]}" -std=c++17 "${include[@]}" -E "$library" -o "$work/preprocessed.ii"
sed -z -E 's/\<static[[:space:]]+thread_local\>/thread_local/g
  s/\<thread_local[[:space:]]+static\>/thread_local/g
  s/\<thread_local\>/static thread_local/g' "$work/preprocessed.ii" >"$work/library.ii" || exit 1
step "$tools/goto-cc" "${flags[@]}" -std=c++17 -c "$work/library.ii" -o "$work/library.o"
step "$tools/goto-cc" "${flags[@]}" -std=c11 "${include[@]}" -c "$harness" -o "$work/harness.o"
step "$tools/goto-cc" "${flags[@]}" "$work/library.o" "$work/harness.o" -o "$work/linked.gb"
# std::strchr on a const char * is the C library's C++ overload, for which
# CBMC has no body; the C function it stands for has one.
step "$tools/goto-instrument" --replace-calls 'strchr(ptr_const_char,signed_int):strchr' \
  "$work/linked.gb" "$work/proof.gb"

# The longest name looked at is 33 bytes: no loop of the program or of
# CBMC's models of strlen and strchr runs more than 34 times.
checks=(--unwind 35 --unwinding-assertions
  --bounds-check --pointer-check --pointer-primitive-check --memory-leak-check
  --pointer-overflow-check --signed-overflow-check --unsigned-overflow-check
  --conversion-check --undefined-shift-check --div-by-zero-check)
only=()
if [ -n "$stand_in" ]; then
  # Each property: "Property ID:", its place, its description, its expression.
  "$cbmc" "$work/proof.gb" "${checks[@]}" --show-properties >"$work/properties.txt" 2>&1 ||
    { tail -n 30 "$work/properties.txt"; echo "proof.sh: cbmc --show-properties failed"; exit 1; }
  mapfile -t only < <(awk -v want="$property" '
    /^Property [^ ]+:$/ { id = substr($2, 1, length($2) - 1); getline; getline
      sub(/^ +/, ""); if ($0 == want) print "--property\n" id }' "$work/properties.txt")
  [ "${#only[@]}" -gt 0 ] ||
    { echo "proof.sh: no property of $name on $model is described as: $property"; exit 1; }
fi
"$cbmc" "$work/proof.gb" "${checks[@]}" "${only[@]}" --stop-on-fail --trace --compact-trace \
  >"$work/cbmc.log" 2>&1
status=$?

if grep -q 'no body for' "$work/cbmc.log"; then
  grep 'no body for' "$work/cbmc.log"
  echo "proof.sh: a function called has no body, so CBMC would give it any result"
  exit 1
fi
case $status in
  0)
    grep -E '^\*\* [0-9]+ of [0-9]+ failed|^VERIFICATION' "$work/cbmc.log"
    echo "proved: $name on $model"
    ;;
  10)
    # The counterexample's "Violated property:": its place, its description,
    # its expression (CBMC stops at the first).
    violated=$(sed -n '/^Violated property:$/{n;n;s/^ *//p;q}' "$work/cbmc.log")
    if [ -z "$violated" ] || ! grep -Eq '^(Counterexample:|Trace for .*:)$' "$work/cbmc.log"; then
      tail -n 30 "$work/cbmc.log"
      echo "proof.sh: CBMC named no violated property or gave no counterexample"
      exit 1
    fi
    sed 's/^/failed: /' <<<"$violated"
    echo "== counterexamples:"
    sed -n '/^\(Counterexample\|Trace for .*\):$/,$p' "$work/cbmc.log"
    exit 10
    ;;
  *)
    tail -n 30 "$work/cbmc.log"
    echo "proof.sh: cbmc exited with $status"
    exit 1
    ;;
esac
