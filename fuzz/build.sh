#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzz target as continuous-fuzzing services expect, with their $CC,
# $CXX, $CFLAGS, $CXXFLAGS and $LIB_FUZZING_ENGINE, into $OUT beside its dictionary
# and zipped seeds; by hand, with clang, libFuzzer, ASan and UBSan into build/fuzz-out.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)

: "${CC:=clang}"
: "${CXX:=clang++}"
: "${CFLAGS:=-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all}"
: "${CXXFLAGS:=$CFLAGS}"
: "${LIB_FUZZING_ENGINE:=-fsanitize=fuzzer}"
: "${OUT:=$src/build/fuzz-out}"
: "${WORK:=$OUT}"
mkdir -p "$OUT" "$WORK"

# shellcheck disable=SC2086 # the flags are lists of words, split on purpose
{
  $CXX $CXXFLAGS -std=c++17 -I"$src/include" -c "$src/installer/SQLValidDSN.cpp" -o "$WORK/SQLValidDSN.o"
  $CC $CFLAGS -I"$src/include" -c "$src/fuzz/SQLValidDSN_fuzzer.c" -o "$WORK/SQLValidDSN_fuzzer.o"
  $CXX $CXXFLAGS "$WORK/SQLValidDSN_fuzzer.o" "$WORK/SQLValidDSN.o" $LIB_FUZZING_ENGINE \
    -o "$OUT/SQLValidDSN_fuzzer"
}

cp "$src/fuzz/SQLValidDSN_fuzzer.dict" "$OUT/SQLValidDSN_fuzzer.dict"
if command -v zip >/dev/null 2>&1; then
  rm -f "$OUT/SQLValidDSN_fuzzer_seed_corpus.zip"
  zip -q -j "$OUT/SQLValidDSN_fuzzer_seed_corpus.zip" "$src"/fuzz/seeds/*
else
  echo "zip not found: $OUT/SQLValidDSN_fuzzer_seed_corpus.zip not written" >&2
fi
