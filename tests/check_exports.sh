#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_exports.sh LIBRARY
# The dynamic symbol table must define SQLValidDSN, as a global function of
# default visibility under its plain name, and nothing else. Symbols are
# judged by their ELF type and binding, not by nm's letter: on 64-bit
# big-endian POWER (ELFv1) a function's symbol points at its descriptor in
# .opd, a data section, and nm calls it D.
set -eu
library=$1
# One line per defined, non-local symbol: type, binding, visibility, name.
# The visibility may be followed by a bracketed note (POWER's ELFv2 writes
# "[<localentry>: 8]"), which moves the section index and name along.
defined=$(readelf --dyn-syms -W "$library" | awk '
  $1 ~ /^[0-9]+:$/ {
    type = $4; bind = $5; visibility = $6; i = 7
    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    if ($i != "UND" && bind != "LOCAL") print type, bind, visibility, $(i + 1)
  }')
if [ "$defined" != "FUNC GLOBAL DEFAULT SQLValidDSN" ]; then
  echo "$library exports, other than exactly the function SQLValidDSN:"
  echo "$defined"
  exit 1
fi
echo "$library exports exactly SQLValidDSN"
