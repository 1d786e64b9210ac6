#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# proof.sh CBMC SOURCE_DIR WORK HARNESS MODEL [STAND_IN]
# Proves the library's source, installer/SQLValidDSN.cpp of SOURCE_DIR as
# it is, against the harness HARNESS.c of this folder with CBMC (the cbmc
# program CBMC, with goto-cc and goto-instrument beside it), for the data
# model MODEL, a row of data_models.txt: 64_signed, 64_unsigned, 32_signed
# or 32_unsigned (the word size of x86_64 or i686, and char signed as on
# x86 or unsigned as on arm, powerpc and s390x), compiled with the row's
# flags, and the harness told the word size and the signedness the name
# gives. With STAND_IN, a sed script of stand_ins/, the proof reads a copy
# of the source with that fault planted instead, which must differ from
# the source; a sed script of stand_ins/data_models/ plants its fault in a
# copy of the table of data models instead, which must differ from it.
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
# CBMC stops at the first property it finds violated (--stop-on-fail): a
# proof that holds costs the same, and a planted fault is found without
# checking each remaining property again, in a quarter to a half of the time.
#
# Exits 0 when every property holds; 10 (CBMC's status) when one fails,
# after printing "failed: " and the violated property's description, and
# the counterexample, whose presence it checks; 1 on any other error. Its
# work folder WORK, with CBMC's whole output in cbmc.log, stays when the
# proof does not pass.
set -u
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../../scripts/print_header.sh" "$0" ;;
esac
[ $# -eq 5 ] || [ $# -eq 6 ] ||
  { echo "usage: $0 CBMC SOURCE_DIR WORK HARNESS MODEL [STAND_IN]" >&2; exit 2; }
cbmc=$1 source_dir=$2 model=$5 stand_in=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
harness=$here/$4.c
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
work_folder "$3"
tools=$(dirname "$cbmc")

[ -f "$harness" ] || { echo "proof.sh: no harness $harness" >&2; exit 2; }
models=$here/data_models.txt
[[ $model =~ ^(32|64)_(signed|unsigned)$ ]] ||
  { echo "proof.sh: no data model named '$model'" >&2; exit 2; }

library=$source_dir/installer/SQLValidDSN.cpp
case $stand_in in
  */data_models/*)
    sed -f "$stand_in" "$models" >"$work/data_models.txt" || exit 1
    if cmp -s "$models" "$work/data_models.txt"; then
      echo "proof.sh: the stand-in ${stand_in##*/} changes nothing in $models"
      exit 1
    fi
    echo "== the fault planted in the data models by ${stand_in##*/}:"
    diff -u "$models" "$work/data_models.txt" | tail -n +3
    models=$work/data_models.txt
    stand_in=
    ;;
esac
if [ -n "$stand_in" ]; then
  sed -f "$stand_in" "$library" >"$work/SQLValidDSN.cpp" || exit 1
  if cmp -s "$library" "$work/SQLValidDSN.cpp"; then
    echo "proof.sh: the stand-in ${stand_in##*/} changes nothing in $library"
    exit 1
  fi
  library=$work/SQLValidDSN.cpp
  echo "== the fault planted by ${stand_in##*/}:"
  diff -u "$source_dir/installer/SQLValidDSN.cpp" "$library" | tail -n +3
fi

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
"$cbmc" "$work/proof.gb" --unwind 35 --unwinding-assertions --stop-on-fail --trace --compact-trace \
  --bounds-check --pointer-check --pointer-primitive-check --memory-leak-check \
  --pointer-overflow-check --signed-overflow-check --unsigned-overflow-check \
  --conversion-check --undefined-shift-check --div-by-zero-check \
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
    echo "proved: $4 on $model"
    ;;
  10)
    # "Violated property:", its place, its description, its expression.
    violated=$(sed -n '/^Violated property:$/{n;n;s/^ *//p;q}' "$work/cbmc.log")
    if [ -z "$violated" ] || ! grep -q '^Counterexample:$' "$work/cbmc.log"; then
      tail -n 30 "$work/cbmc.log"
      echo "proof.sh: CBMC named no violated property or gave no counterexample"
      exit 1
    fi
    echo "failed: $violated"
    echo "== counterexample:"
    sed -n '/^Counterexample:$/,$p' "$work/cbmc.log"
    exit 10
    ;;
  *)
    tail -n 30 "$work/cbmc.log"
    echo "proof.sh: cbmc exited with $status"
    exit 1
    ;;
esac
