#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_exports.sh LIBRARY
# LIBRARY, a shared object or a static archive, must offer SQLValidDSN, as
# a global function of default visibility under its plain name, and
# nothing else: the dynamic symbol table of a shared object, and every
# defined, non-local symbol of an archive. In an archive a hidden symbol
# counts too: hidden only keeps it out of a shared object, and a program
# that links the archive and defines the same name gets "multiple
# definition". Exempt are hidden symbols that name a COMDAT group, which
# the compiler emits itself (i386's __x86.get_pc_thunk.*, out-of-line
# inline functions) and the linker keeps once whoever else defines them.
# Symbols are judged by their ELF type and binding, not by nm's letter: on
# 64-bit big-endian POWER (ELFv1) a function's symbol points at its
# descriptor in .opd, a data section, and nm calls it D. The names in
# ODBC_INSTALLER_TOOLCHAIN_EXPORTS, which the toolchain's start files export
# from every shared object it links (musl's crti.o: _init and _fini), are
# not the library's and are left out.
set -eu
library=$1
case $library in
  *.a)
    table=--syms archive=1
    # The signature symbols of the COMDAT groups, separated by blanks.
    comdat=$(LC_ALL=C readelf -g -W "$library" |
      sed -n "s/^COMDAT group section \[ *[0-9]*\] \`[^']*' \[\(.*\)\] contains .*/\1/p" | xargs)
    ;;
  *) table=--dyn-syms archive=0 comdat= ;;
esac
# One line per defined, non-local symbol that counts (visible, or in an
# archive not a COMDAT group's): type, binding, visibility, name. The
# visibility may be followed by a bracketed note (POWER's ELFv2 writes
# "[<localentry>: 8]"), which moves the section index and name along.
defined=$(LC_ALL=C readelf "$table" -W "$library" | awk -v archive="$archive" -v comdat="$comdat" '
  BEGIN { n = split(comdat, names, " "); for (j = 1; j <= n; j++) in_comdat[names[j]] = 1 }
  $1 ~ /^[0-9]+:$/ {
    type = $4; bind = $5; visibility = $6; i = 7
    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    hidden = visibility == "HIDDEN" || visibility == "INTERNAL"
    counts = archive ? !(hidden && ($(i + 1) in in_comdat)) : !hidden
    if ($i != "UND" && bind != "LOCAL" && counts)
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
