#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# exports.sh LIBRARY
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
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 1 LIBRARY "$@"
library=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
case $library in
  *.a) table=--syms archive=1 ;;
  *) table=--dyn-syms archive=0 ;;
esac
# An archive of LLVM bitcode (clang's LTO) has no ELF symbol table: its
# members are compiled to the ELF objects a link would make of them, and
# those are judged. CMake names each member after its source, so no two
# members share a name. clang compiles bitcode for its own default target
# only; bitcode for another (a cross build's) is refused, not misread.
files=("$library")
if [ "$table" = --syms ] && readelf -h "$library" 2>&1 | grep -q 'LLVM bitcode'; then
  command -v clang >/dev/null || { echo "$library holds LLVM bitcode: reading it needs clang"; exit 1; }
  scratch_folder
  absolute=$(cd "$(dirname "$library")" && pwd)/$(basename "$library")
  (cd "$work" && ar x "$absolute")
  files=("$work"/*)
  for member in "${files[@]}"; do
    if readelf -h "$member" 2>&1 | grep -q 'LLVM bitcode'; then
      clang -Werror=override-module -S -emit-llvm -x ir "$member" -o /dev/null 2>/dev/null ||
        { echo "$library holds bitcode for a target other than clang's own"; exit 1; }
      clang -c -x ir "$member" -o "$member.elf" && mv "$member.elf" "$member"
    fi
  done
fi
# The signature symbols of an archive's COMDAT groups, separated by blanks.
comdat=
if [ "$archive" -eq 1 ]; then
  comdat=$(readelf -g -W "${files[@]}" |
    sed -n "s/^COMDAT group section \[ *[0-9]*\] \`[^']*' \[\(.*\)\] contains .*/\1/p" | xargs)
fi
# The defined, non-local symbols that count (visible, or in an archive not
# a COMDAT group's): type, binding, visibility, name. A symbol in a section
# of GCC's LTO data (.gnu.lto_*, .gnu.debuglto_*: an object built with
# -flto -ffat-lto-objects -g has a weak hidden one, named after the
# source) anchors that data, which only an LTO link reads: it is neither
# code nor data a link takes.
defined=$("$here/../lib/symbols.sh" "$table" "${files[@]}" | awk -v archive="$archive" -v comdat="$comdat" '
  BEGIN { n = split(comdat, names, " "); for (j = 1; j <= n; j++) in_comdat[names[j]] = 1 }
  {
    hidden = $3 == "HIDDEN" || $3 == "INTERNAL"
    counts = archive ? !(hidden && ($5 in in_comdat)) : !hidden
    if (counts && $4 !~ /^\.gnu\.(debug)?lto_/) print $1, $2, $3, $5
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
