#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi.sh BASELINE LIBRARY [START_FILE_SYMBOL...]
# The built library must have BASELINE's ABI: abidiff --harmless (a `const` dropped from a
# parameter counts) finds no difference, but for the START_FILE_SYMBOLs (musl's _init).
# The baselines, one per ELF class, were written from a RelWithDebInfo build by
#   abidw --no-architecture --no-corpus-path --no-comp-dir-path --no-show-locs \
#     --drop-undefined-syms --drop-private-types --headers-dir include LIBRARY
# with two comments after the first line (abidiff needs it the corpus's own); the options
# give the same bytes from any folder, GCC or clang, every architecture of a class. A
# baseline changes only with the SOVERSION: any other difference breaks linked programs.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "BASELINE LIBRARY [START_FILE_SYMBOL...]" "$@"
baseline=$1 library=$2
shift 2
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
