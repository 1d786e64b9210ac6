#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_exports.sh LIBRARY
# LIBRARY, a shared object or a static archive, must offer SQLValidDSN, as
# a global function of default visibility under its plain name, and
# nothing else: the dynamic symbol table of a shared object, and every
# defined, non-local symbol of an archive that is not hidden. Symbols are
# judged by their ELF type and binding, not by nm's letter: on 64-bit
# big-endian POWER (ELFv1) a function's symbol points at its descriptor in
# .opd, a data section, and nm calls it D. The names in
# ODBC_INSTALLER_TOOLCHAIN_EXPORTS, which the toolchain's start files export
# from every shared object it links (musl's crti.o: _init and _fini), are
# not the library's and are left out.
set -eu
library=$1
case $library in
  *.a) table=--syms ;;
  *) table=--dyn-syms ;;
esac
# One line per defined, non-local, visible symbol: type, binding,
# visibility, name. The visibility may be followed by a bracketed note
# (POWER's ELFv2 writes "[<localentry>: 8]"), which moves the section index
# and name along.
defined=$(LC_ALL=C readelf "$table" -W "$library" | awk '
  $1 ~ /^[0-9]+:$/ {
    type = $4; bind = $5; visibility = $6; i = 7
    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    if ($i != "UND" && bind != "LOCAL" && visibility != "HIDDEN" && visibility != "INTERNAL")
      print type, bind, visibility, $(i + 1)
  }')
if [ "$table" = --dyn-syms ]; then
  for name in ${ODBC_INSTALLER_TOOLCHAIN_EXPORTS:-}; do
    defined=$(awk -v name="$name" '$4 != name' <<<"$defined")
  done
fi
if [ "$defined" != "FUNC GLOBAL DEFAULT SQLValidDSN" ]; then
  echo "$library offers, other than exactly the function SQLValidDSN:"
  echo "$defined"
  exit 1
fi
echo "$library offers exactly SQLValidDSN"
