#!/usr/bin/env bash
# check_elf.sh LIBRARY CLASS MACHINE SONAME
# The built library must be an ELF shared object of the given class (ELF32,
# ELF64) and machine, position-independent (no text relocations), linked
# with full RELRO (GNU_RELRO and BIND_NOW) and carrying SONAME.
set -eu
library=$1 class=$2 machine=$3 soname=$4
failed=0
fail() { echo "$library: $*"; failed=1; }

header=$(readelf -hW "$library")
dynamic=$(readelf -dW "$library")
segments=$(readelf -lW "$library")

grep -Eq "Class:[[:space:]]+$class\$" <<<"$header" || fail "is not $class"
grep -Eq "Type:[[:space:]]+DYN " <<<"$header" || fail "is not a shared object"
grep -Eq "Machine:[[:space:]]+$machine\$" <<<"$header" || fail "is not built for $machine"
grep -Eq '\((TEXTREL)\)|FLAGS\).*TEXTREL' <<<"$dynamic" && fail "has text relocations"
grep -Eq 'BIND_NOW|FLAGS.*[[:space:]]NOW' <<<"$dynamic" || fail "lacks BIND_NOW"
grep -q 'GNU_RELRO' <<<"$segments" || fail "lacks GNU_RELRO"
grep -Fq "Library soname: [$soname]" <<<"$dynamic" || fail "lacks SONAME $soname"

[ "$failed" -eq 0 ] && echo "$library: $class $machine shared object, PIC, RELRO, BIND_NOW, SONAME $soname"
exit "$failed"
