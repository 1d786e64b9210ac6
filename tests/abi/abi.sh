#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi.sh BASELINE LIBRARY [START_FILE_SYMBOL...]
# The built library must have the ABI recorded in BASELINE: abidiff, with
# harmless changes counted too (a `const` dropped from a parameter is one),
# must find no difference at all, but for the START_FILE_SYMBOLs, which the
# toolchain's start files export from every shared object (musl's _init
# and _fini). A library without debug information is refused, since
# abidiff then sees no types and compares clean whatever changed.
#
# The baselines, one per ELF class (a pointer is 32 or 64 bits wide), were
# written from a RelWithDebInfo build by
#   abidw --no-architecture --no-corpus-path --no-comp-dir-path --no-show-locs \
#     --drop-undefined-syms --drop-private-types --headers-dir include LIBRARY
# and two comments added after the first line, which abidiff needs to be
# the corpus's own. The options keep out the build's folders, the
# compiler's own types and the machine, so the same bytes come from any
# folder, GCC or clang, and every architecture of a class (which machine a
# build is for, the ELF test checks). A baseline changes only together with
# the SOVERSION: any other difference is a break for the programs already
# linked to the library.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "BASELINE LIBRARY [START_FILE_SYMBOL...]" "$@"
baseline=$1 library=$2
shift 2
# readelf translates its output; the pattern below is the C locale's,
# which check.sh sets.
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

if ! readelf -SW "$library" | grep -Eq '[[:space:]]\.z?debug_info[[:space:]]'; then
  echo "$library: no .debug_info: abidiff would see no types, so the ABI cannot be compared"
  exit 1
fi

suppressions=()
if [ "$#" -gt 0 ]; then
  scratch_folder
  symbols=$(IFS='|'; echo "$*")
  printf '[suppress_function]\n  symbol_name_regexp = ^(%s)$\n' "$symbols" >"$work/start_files.suppr"
  suppressions=(--suppressions "$work/start_files.suppr")
fi

abidiff --no-architecture --harmless "${suppressions[@]}" "$baseline" "$library"
status=$?
if [ "$status" -ne 0 ]; then
  echo "$library: abidiff exited with $status: the ABI differs from $baseline"
  exit 1
fi
echo "$library: the ABI of $baseline"
