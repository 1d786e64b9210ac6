#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# architecture_rows.sh CMAKE SOURCE_DIR WORK_DIR
# A malformed row of cmake/architectures.txt must be refused where the table
# is read, saying what is wrong, rather than give broken presets, legs or
# toolchain settings later. Each row below is added to a copy of the table,
# which the preset writer then reads; a table of no rows is refused as well,
# and so is the triplet of a host row given to the cross toolchain file.
set -u
cmake=$1 source=$2 work=$3
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$work"

# The refusal expected | the row added.
while IFS='|' read -r expected row; do
  rm -rf "$work"
  mkdir -p "$work"
  writable_copy "$source/cmake" "$work"
  printf '%s\n' "$row" >>"$work/cmake/architectures.txt"
  if out=$("$cmake" -DCHECK=ON -P "$work/cmake/write_presets.cmake" 2>&1); then
    fail "accepted:$row"
  elif ! says "$expected" "$out"; then
    fail "refused without '$expected':$row"; echo "$out"
  fi
done <<'ROWS'
9 cells where there are 10 columns| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ
an empty cell| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little |  | zz
a quote or a backslash| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | "zz"
a quote or a backslash| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | z\z
the name is not| ZZ-1 | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
a second row named arm64| arm64 | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
a second row for triplet s390x-linux-gnu| zz | cross | zz | s390x-linux-gnu | zz | qemu-zz | 64 | big | ZZ | zz
a second row for processor mips| zz | cross | zz | zz-linux-gnu | mips | qemu-zz | 32 | big | ZZ | zz
build is native, not cross or host| zz | native | zz | zz-linux-gnu | zz | - | 64 | little | ZZ | zz
a cross row without an emulator| zz | cross | zz | zz-linux-gnu | zz | - | 64 | little | ZZ | zz
a host row with an emulator| zz | host | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
bits is 31, not 32 or 64| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 31 | little | ZZ | zz
endian is middle, not little or big| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 32 | middle | ZZ | zz
ROWS

# A table of comments alone is refused too, where it is read.
mkdir -p "$work/empty"
writable_copy "$source/cmake" "$work/empty"
grep '^#' "$source/cmake/architectures.txt" >"$work/empty/cmake/architectures.txt"
if out=$("$cmake" -DCHECK=ON -P "$work/empty/cmake/write_presets.cmake" 2>&1); then
  fail "accepted a table without rows"
elif ! says 'has no rows' "$out"; then
  fail "refused a table without rows without saying so: $out"
fi

# The cross toolchain file takes the triplet of a cross row only: a host
# row's (x86_64-linux-gnu), or one of no row, is refused.
mkdir -p "$work/project"
printf 'cmake_minimum_required(VERSION 3.18)\nproject(toolchain_only NONE)\n' >"$work/project/CMakeLists.txt"
for triplet in x86_64-linux-gnu zz-linux-gnu; do
  rm -rf "$work/project/build"
  if out=$("$cmake" -S "$work/project" -B "$work/project/build" \
       -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/cross.cmake" -DODBC_INSTALLER_TRIPLET=$triplet 2>&1); then
    fail "cmake/toolchains/cross.cmake accepts the triplet $triplet"
  elif ! says "No cross row of cmake/architectures.txt has the triplet $triplet" "$out"; then
    fail "cmake/toolchains/cross.cmake refuses $triplet without saying why: $out"
  fi
done

finish "every malformed row, and a table without rows, is refused, saying what is wrong;" \
  "the cross toolchain file takes a cross row's triplet alone"
