#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_docs_architectures.sh DOCUMENT NAME:BITS:ENDIAN:EMULATOR...
# The document's table of legs must have one row for each architecture of
# cmake/architectures.txt (given by the CMake that read it), whose second
# cell is its word size and byte order ("64, big") and whose text names its
# emulator, where it has one, as `qemu-...`.
set -eu
document=$1
shift
failed=0
fail() { echo "$document: $*"; failed=1; }

for architecture in "$@"; do
  IFS=: read -r name bits endian emulator <<<"$architecture"
  rows=$(grep -E "^\| \`$name\` \|" "$document" || true)
  count=$(grep -c . <<<"$rows" || true)
  if [ "$count" -ne 1 ]; then
    fail "$count rows for the architecture $name, where there must be one"
    continue
  fi
  said=$(sed -n 's/^| `[^`]*` | \([^|]*\) |.*/\1/p' <<<"$rows")
  [ "$said" = "$bits, $endian" ] ||
    fail "the row of $name says '$said', cmake/architectures.txt '$bits, $endian'"
  if [ "$emulator" != - ] && ! grep -Fq "\`$emulator\`" <<<"$rows"; then
    fail "the row of $name does not name its emulator \`$emulator\`"
  fi
done
[ "$failed" -eq 0 ] && echo "$document: a row for each architecture, with its word size, byte order and emulator"
exit "$failed"
