#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# symbols.sh --dyn-syms|--syms FILE...
# The one reader of readelf's symbol tables: for each defined, non-local symbol of each
# FILE's dynamic (--dyn-syms) or full (--syms) table (object, shared object, archive),
# a line "TYPE BINDING VISIBILITY SECTION NAME", SECTION its section's name (or ABS, COM).
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "--dyn-syms|--syms FILE..." "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/check.sh"
case $1 in
  --dyn-syms | --syms) table=$1 ;;
  *) usage_error "no table named $1" ;;
esac
shift
# A visibility may be followed by a bracketed note (POWER's ELFv2 "[<localentry>: 8]"),
# which moves the index and the name along; readelf -S names each section's index.
readelf -S "$table" -W "$@" | awk '
  /^File: / { split("", section) }
  /^ *\[ *[0-9]+\] / {
    line = $0; sub(/^ *\[ */, "", line); number = line + 0
    sub(/^[0-9]+\] +/, "", line); split(line, words, " "); section[number] = words[1]
  }
  $1 ~ /^[0-9]+:$/ {
    type = $4; bind = $5; visibility = $6; i = 7
    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    if ($i == "UND" || bind == "LOCAL") next
    where = ($i ~ /^[0-9]+$/) ? section[$i + 0] : $i
    print type, bind, visibility, (where == "" ? $i : where), $(i + 1)
  }'
