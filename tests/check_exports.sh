#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_exports.sh LIBRARY
# The dynamic symbol table must define SQLValidDSN, as a function under its
# plain name, and nothing else.
set -eu
library=$1
defined=$(nm -D --defined-only "$library" | awk '{ print $2, $3 }')
if [ "$defined" != "T SQLValidDSN" ]; then
  echo "$library exports, other than exactly the function SQLValidDSN:"
  echo "$defined"
  exit 1
fi
echo "$library exports exactly SQLValidDSN"
