#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_header.sh COMPILER LANGUAGE STANDARD INCLUDE_DIR SOURCE [FLAG...]
# Compiles SOURCE as LANGUAGE (c or c++) in STANDARD, with warnings as
# errors: as it stands, with the constants predefined, and with BOOL
# already a macro.
set -eu
compiler=$1 language=$2 standard=$3 include_dir=$4 source=$5
shift 5
for defines in "" -DHEADER_CHECK_PREDEFINED -DHEADER_CHECK_BOOL_MACRO; do
  # shellcheck disable=SC2086
  "$compiler" "$@" -x "$language" "-std=$standard" -Wall -Wextra -Wpedantic -Werror \
    -fsyntax-only $defines -I "$include_dir" "$source"
done
echo "header compiles clean as $language, $standard"
