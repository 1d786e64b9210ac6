#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_abi_refuses.sh BASELINE LIBRARY TEXT [START_FILE_SYMBOL...]
# check_abi.sh must refuse LIBRARY, a stand-in with a planted change, and
# its report must hold TEXT, the line that names the change.
set -u
baseline=$1 library=$2 text=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
output=$("$here/check_abi.sh" "$baseline" "$library" "$@")
status=$?
printf '%s\n' "$output"
[ "$status" -eq 1 ] || { echo "check_abi.sh exited with $status, not 1"; exit 1; }
grep -Fq -- "$text" <<<"$output" || { echo "the refusal does not say: $text"; exit 1; }
echo "refused, saying: $text"
