#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# architecture_rows.sh CMAKE SOURCE_DIR WORK_DIR
# A malformed row of cmake/architectures.txt must be refused where the table
# is read, saying what is wrong, rather than give broken presets, legs or
# toolchain settings later. Each row below is added to a copy of the table,
# which the preset writer then reads.
set -u
cmake=$1 source=$2 work=$3
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$work"

# The refusal expected | the row added.
while IFS='|' read -r expected row; do
  rm -rf "$work"
  mkdir -p "$work"
  cp -R "$source/cmake" "$work/"
  printf '%s\n' "$row" >>"$work/cmake/architectures.txt"
  if out=$("$cmake" -DCHECK=ON -P "$work/cmake/write_presets.cmake" 2>&1); then
    fail "accepted:$row"
  # CMake wraps its messages' lines.
  elif ! tr -s ' \n' '  ' <<<"$out" | grep -Fq "$expected"; then
    fail "refused without '$expected':$row"; echo "$out"
  fi
done <<'ROWS'
9 cells where there are 10 columns| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ
an empty cell| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little |  | zz
a quote or a backslash| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | "zz"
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

finish "every malformed row is refused, saying what is wrong"
