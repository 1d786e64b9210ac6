#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# header.sh COMPILER LANGUAGE STANDARD INCLUDE_DIR SOURCE [FLAG...]
# Compiles SOURCE as LANGUAGE (c, c++) in STANDARD, warnings as errors, in each variant
# SOURCE describes; its own typedef after the header where a repeated typedef is allowed.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 5 - "COMPILER LANGUAGE STANDARD INCLUDE_DIR SOURCE [FLAG...]" "$@"
compiler=$1 language=$2 standard=$3 include_dir=$4 source=$5
shift 5
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
variants=("" -DHEADER_CHECK_PREDEFINED -DHEADER_CHECK_BOOL_MACRO -DHEADER_CHECK_BOOL_REMEDY)
case $language:$standard in
  c:c89 | c:c99) ;;
  *) variants+=(-DHEADER_CHECK_TYPEDEF_AFTER) ;;
esac
for defines in "${variants[@]}"; do
  # shellcheck disable=SC2086 # the empty variant adds no word
  "$compiler" "$@" -x "$language" "-std=$standard" -Wall -Wextra -Wpedantic -Werror \
    -fsyntax-only $defines -I "$include_dir" "$source"
done
echo "header compiles clean as $language, $standard, in ${#variants[@]} variants"
