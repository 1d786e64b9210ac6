#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# elf.sh LIBRARY CLASS BYTE_ORDER MACHINE SONAME LIBC_SONAME [sanitized]
# The built library must be an ELF shared object of CLASS (ELF32, ELF64), BYTE_ORDER (little,
# big) and MACHINE, with no text relocations or writable and executable segment, full RELRO,
# SONAME, and LIBC_SONAME (libc.so.6 for glibc, libc.so for musl) its one NEEDED.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 6 7 "LIBRARY CLASS BYTE_ORDER MACHINE SONAME LIBC_SONAME [sanitized]" "$@"
library=$1 class=$2 byte_order=$3 machine=$4 soname=$5 libc=$6 sanitized=${7:-}
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

header=$(readelf -hW "$library")
dynamic=$(readelf -dW "$library")
segments=$(readelf -lW "$library")

grep -Eq "Class:[[:space:]]+$class\$" <<<"$header" || fail "$library: is not $class"
grep -Eq "Type:[[:space:]]+DYN " <<<"$header" || fail "$library: is not a shared object"
grep -Eq "Data:[[:space:]]+2's complement, $byte_order endian\$" <<<"$header" || fail "$library: is not $byte_order-endian"
grep -Eq "Machine:[[:space:]]+$machine\$" <<<"$header" || fail "$library: is not built for $machine"
grep -Eq '\((TEXTREL)\)|FLAGS\).*TEXTREL' <<<"$dynamic" && fail "$library: has text relocations"
grep -Eq '^[[:space:]]*LOAD[[:space:]].*RWE[[:space:]]' <<<"$segments" && fail "$library: has a writable and executable segment"
grep -Eq 'BIND_NOW|FLAGS.*[[:space:]]NOW' <<<"$dynamic" || fail "$library: lacks BIND_NOW"
grep -q 'GNU_RELRO' <<<"$segments" || fail "$library: lacks GNU_RELRO"
grep -Fq "Library soname: [$soname]" <<<"$dynamic" || fail "$library: lacks SONAME $soname"

needed=$(sed -n 's/.*(NEEDED).*Shared library: \[\(.*\)\]$/\1/p' <<<"$dynamic" | sort)
# A sanitizer's runtime intercepts the string functions, so --as-needed may drop
# the C library: a sanitized build may need the runtime instead.
if [ "$sanitized" = sanitized ]; then
  needed=$(grep -Ev '^lib(asan|ubsan|tsan)\.so\.[0-9]+$' <<<"$needed" || true)
  [ -n "$needed" ] || needed=$libc
fi
[ "$needed" = "$libc" ] || fail "$library: needs other than exactly $libc:" $needed

finish "$library: $class $byte_order-endian $machine shared object, PIC, RELRO, BIND_NOW, SONAME $soname, needs $libc"
