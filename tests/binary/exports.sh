#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# exports.sh LIBRARY
# LIBRARY, a shared object or a static archive, must offer SQLValidDSN as a global function
# of default visibility, and nothing else: a shared object's dynamic symbols, an archive's
# defined non-local ones, but the start files' (ODBC_INSTALLER_TOOLCHAIN_EXPORTS: musl's _init).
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
# An archive of LLVM bitcode (clang's LTO) has no ELF symbol table: its members are compiled
# to ELF as a link would; clang compiles for its own target alone, refusing another's.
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
# COMDAT group signatures: the compiler's own (i386's __x86.get_pc_thunk.*), linked once.
comdat=
if [ "$archive" -eq 1 ]; then
  comdat=$(readelf -g -W "${files[@]}" |
    sed -n "s/^COMDAT group section \[ *[0-9]*\] \`[^']*' \[\(.*\)\] contains .*/\1/p" | xargs)
fi
# The symbols that count: type, binding, visibility, name. In an archive a hidden one
# counts too (a program defining the name gets "multiple definition"), but not a COMDAT
# group's, nor an anchor of GCC's LTO data (.gnu.lto_*), which only an LTO link reads.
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
# By ELF type, not nm's letter: nm calls POWER ELFv1's functions D (their descriptors are in .opd).
if [ "$defined" != "FUNC GLOBAL DEFAULT SQLValidDSN" ]; then
  echo "$library offers, other than exactly the function SQLValidDSN:"
  echo "$defined"
  exit 1
fi
echo "$library offers exactly SQLValidDSN"
