#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_exports_refuses.sh LIBRARY SYMBOL
# check_exports.sh must refuse LIBRARY, a stand-in with a planted export,
# and list the planted symbol as SYMBOL ("TYPE BINDING VISIBILITY NAME").
set -u
library=$1 symbol=$2
here=$(cd "$(dirname "$0")" && pwd)
output=$("$here/check_exports.sh" "$library")
status=$?
printf '%s\n' "$output"
[ "$status" -eq 1 ] || { echo "check_exports.sh exited with $status, not 1"; exit 1; }
grep -Fxq -- "$symbol" <<<"$output" || { echo "the refusal does not list: $symbol"; exit 1; }
echo "refused, listing: $symbol"
