#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# legs_table.sh [--plant SED_FILE] CMAKE SOURCE_DIR [NAME:BITS:ENDIAN:EMULATOR...]
# The table of legs in docs/testing.md, between its "legs: begin" and
# "legs: end" markers, must name the legs of cmake/legs.txt, their one
# table, as its reader gives them (cmake/print_legs.cmake), in the same
# order, and its last cell must be the row's description whole (the cell
# may mark words as code with backquotes, which are not compared). Each architecture given
# (the rows of cmake/architectures.txt, passed by the CMake that read them)
# must have one row there that says its word size and byte order
# ("64, big") as the second cell and, where it has an emulator, names it
# as `qemu-...`. With --plant, the check reads a copy of docs/testing.md
# changed by the sed script in SED_FILE, a planted fault it must refuse.
set -eu
plant=
if [ "${1:-}" = --plant ]; then
  plant=$2
  shift 2
fi
cmake=$1 source=$2
shift 2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
doc=$source/docs/testing.md
if [ -n "$plant" ]; then
  scratch_folder
  sed -f "$plant" "$doc" >"$work/testing.md"
  doc=$work/testing.md
fi
table=$("$cmake" -P "$source/cmake/print_legs.cmake") || exit 1
described=$(awk -F '\t' -v OFS='\t' '{ print $1, $NF }' <<<"$table")
legs=$(cut -f1 <<<"$described")
rows=$(sed -n '/^<!-- legs: begin -->$/,/^<!-- legs: end -->$/p' "$doc")
table=$(sed -n 's/^| `\([[:lower:][:digit:]_-]*\)` |.*/\1/p' <<<"$rows")
if [ "$table" != "$legs" ]; then
  echo "the table of legs in docs/testing.md names:"; echo "$table"
  echo "cmake/legs.txt has:"; echo "$legs"
  exit 1
fi

while IFS=$'\t' read -r name about; do
  row=$(grep -E "^\| \`$name\` \|" <<<"$rows")
  cell=$(sed 's/^.*| \([^|]*\) |$/\1/' <<<"$row" | tr -d '`')
  if [ "$cell" != "$about" ]; then
    fail "the row of $name in docs/testing.md says, in its last cell:
  $cell
cmake/legs.txt says:
  $about"
  fi
done <<<"$described"

for architecture in "$@"; do
  IFS=: read -r name bits endian emulator <<<"$architecture"
  row=$(grep -E "^\| \`$name\` \|" <<<"$rows" || true)
  if [ -z "$row" ]; then
    fail "the table of legs in docs/testing.md has no row for the architecture $name"
    continue
  fi
  said=$(sed -n 's/^| `[^`]*` | \([^|]*\) |.*/\1/p' <<<"$row")
  if [ "$said" != "$bits, $endian" ]; then
    fail "the row of $name in docs/testing.md says '$said', cmake/architectures.txt '$bits, $endian'"
  fi
  if [ "$emulator" != - ] && ! grep -Fq "\`$emulator\`" <<<"$row"; then
    fail "the row of $name in docs/testing.md does not name its emulator \`$emulator\`"
  fi
done
[ "$#" -eq 0 ] || also=", and says each architecture's word size, byte order and emulator as cmake/architectures.txt does"
finish "the table in docs/testing.md names the legs of cmake/legs.txt, each with its line whole: $(echo $legs)${also:-}"
