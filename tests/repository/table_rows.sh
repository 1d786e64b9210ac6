#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# table_rows.sh CMAKE SOURCE_DIR WORK_DIR
# A malformed row of cmake/architectures.txt or cmake/legs.txt, each below added to a copy of
# its table, is refused where the tables are read, saying what is wrong; so are tables of no
# rows, an area, leg script or preset no leg names, a host row's triplet for cross.cmake.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 3 "CMAKE SOURCE_DIR WORK_DIR" "$@"
cmake=$1 source=$2 work=$3
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$work"

fresh_copy() { rm -rf "$1" && tables_copy "$source" "$1"; }
# refused DIR WORDS WHAT [SCRIPT]: DIR's cmake/print_legs.cmake (or SCRIPT) refuses, saying WORDS.
refused() {
  local out
  if out=$("$cmake" -DCHECK=ON -P "$1/cmake/${4:-print_legs.cmake}" 2>&1); then
    fail "accepted $3"
  elif ! says "$2" "$out"; then
    fail "refused $3 without '$2'"; echo "$out"
  fi
}

# The table | the refusal expected | the row added.
while IFS='|' read -r table expected row; do
  fresh_copy "$work/table"
  printf '%s\n' "$row" >>"$work/table/cmake/$table"
  refused "$work/table" "$expected" "in $table:$row"
done <<'ROWS'
architectures.txt|9 cells where there are 10 columns| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ
architectures.txt|an empty cell| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little |  | zz
architectures.txt|a quote or a backslash| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | "zz"
architectures.txt|a quote or a backslash| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | z\z
architectures.txt|the name does not match| ZZ-1 | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
architectures.txt|a second row named arm64| arm64 | cross | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
architectures.txt|a second row for triplet s390x-linux-gnu| zz | cross | zz | s390x-linux-gnu | zz | qemu-zz | 64 | big | ZZ | zz
architectures.txt|a second row for processor mips| zz | cross | zz | zz-linux-gnu | mips | qemu-zz | 32 | big | ZZ | zz
architectures.txt|build is native, not cross or host| zz | native | zz | zz-linux-gnu | zz | - | 64 | little | ZZ | zz
architectures.txt|a cross row without an emulator| zz | cross | zz | zz-linux-gnu | zz | - | 64 | little | ZZ | zz
architectures.txt|a host row with an emulator| zz | host | zz | zz-linux-gnu | zz | qemu-zz | 64 | little | ZZ | zz
architectures.txt|bits is 31, not 32 or 64| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 31 | little | ZZ | zz
architectures.txt|endian is middle, not little or big| zz | cross | zz | zz-linux-gnu | zz | qemu-zz | 32 | middle | ZZ | zz
legs.txt|the words often, of no field,|odbc_installer_leg(zz often PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|the words maybe, of no field,|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts BESIDE maybe ABOUT zz)
legs.txt|the field AREAS without a value|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS ABOUT zz)
legs.txt|no RUNS, BUILDS or ABOUT|odbc_installer_leg(zz PRESETS zz BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|no RUNS, BUILDS or ABOUT|odbc_installer_leg(zz PRESETS zz RUNS workflows AREAS verdicts ABOUT zz)
legs.txt|LEAVE, which is no field,|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts LEAVE slow ABOUT zz)
legs.txt|a quote, a backslash or a tab|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT "z\"z")
legs.txt|a quote, a backslash or a tab|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT "z\\z")
legs.txt|a semicolon in AREAS|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS "verdicts;header" ABOUT zz)
legs.txt|a name other than lower-case letters, digits, _ and -|odbc_installer_leg(Zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|a second leg named x86_64|odbc_installer_leg(x86_64 PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|RUNS often, not workflows or script,|odbc_installer_leg(zz PRESETS zz RUNS often BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|RUNS workflows without PRESETS|odbc_installer_leg(zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|RUNS script without its script scripts/legs/zz.sh|odbc_installer_leg(zz RUNS script BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|the area nosuch, which no folder's tests carry,|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts nosuch ABOUT zz)
legs.txt|the preset tsan, which a leg before it names too,|odbc_installer_leg(zz PRESETS tsan RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|the preset arm64, which a leg before it names too,|odbc_installer_leg(zz PRESETS arm64 RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)
legs.txt|<machine> outside the leg cross|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT <machine>)
legs.txt|repository both in AREAS and in LEAVES|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts repository LEAVES repository ABOUT zz)
legs.txt|others beside other words in LEAVES|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts LEAVES others flags ABOUT zz)
legs.txt|LEAVES tsan:flags, whose preset is not in PRESETS,|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts LEAVES tsan:flags ABOUT zz)
legs.txt|BUILDS amd64, which is no row of cmake/architectures.txt,|odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS amd64 AREAS verdicts ABOUT zz)
legs.txt|the leg arm64 twice|odbc_installer_leg(arm64 PRESETS zz RUNS workflows BUILDS arm64 AREAS verdicts ABOUT zz)
ROWS

# The leg every refused one above differs from by a word is accepted.
fresh_copy "$work/table"
echo 'odbc_installer_leg(zz PRESETS zz RUNS workflows BUILDS x86_64 AREAS verdicts ABOUT zz)' \
  >>"$work/table/cmake/legs.txt"
"$cmake" -P "$work/table/cmake/print_legs.cmake" >/dev/null || fail "a well-formed leg zz is refused"

# Tables of comments alone are refused too, where they are read.
for table in architectures.txt legs.txt; do
  fresh_copy "$work/empty"
  grep '^#' "$source/cmake/$table" >"$work/empty/cmake/$table"
  refused "$work/empty" 'has no' "a $table without rows"
done

# What the legs' table must name: an area's folder, a leg's script, a leg's
# configure preset; a field of the cross row names a column.
fresh_copy "$work/area"
mkdir -p "$work/area/tests/zz"
echo 'set_property(DIRECTORY PROPERTY LABELS zz)' >"$work/area/tests/zz/CMakeLists.txt"
refused "$work/area" 'no leg runs the area zz' "an area that no leg runs"
fresh_copy "$work/script"
printf '#!/bin/sh\n' >"$work/script/scripts/legs/zz.sh"
refused "$work/script" 'scripts/legs/zz.sh, which no leg runs' "a leg script without its leg"
fresh_copy "$work/workflows"
printf '#!/bin/sh\n' >"$work/workflows/scripts/legs/x86_64.sh"
refused "$work/workflows" 'scripts/legs/x86_64.sh, which no leg runs' "a leg script whose leg runs workflows"
# The cross leg's placeholders all replaced: a reader that left one fails its own check.
fresh_copy "$work/placeholder"
sed -i '/string(REPLACE "<${column}>"/d' "$work/placeholder/cmake/legs.cmake"
refused "$work/placeholder" '<name> left in presets after the cross row' "a cross leg's placeholder left"
# The preset writer reads the presets' JSON, which CMake reads from 3.19 on.
version=$("$cmake" --version | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
if printf '%s\n' 3.19 "$version" | sort -C -V; then
  fresh_copy "$work/preset"
  sed -i 's/"name": "tsan",/"name": "zz",/' "$work/preset/cmake/presets/settings.json"
  refused "$work/preset" 'settings.json: the configure preset zz, which no leg of' \
    "a leg's configure preset that no row names" write_presets.cmake
else
  echo "CMake $version reads no JSON: the preset writer's refusal is left out"
fi
fresh_copy "$work/field"
sed -i 's/<emulator>/<zz>/' "$work/field/cmake/legs.txt"
refused "$work/field" '<zz>, which is no column of cmake/architectures.txt' "a cross row naming no column"

# The cross toolchain file takes a cross row's triplet alone: a host row's, or none's.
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
  "so are an area, a leg script and a leg's configure preset that no row names;" \
  "the cross toolchain file takes a cross row's triplet alone"
