#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# print_header.sh SCRIPT
# Prints SCRIPT's header comment whole, as its --help (scripts/lib/opening.sh):
# the comment lines after the #! and licence lines, each without its "# ".
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 1 1 SCRIPT "$@"
sed -n '1{/^#!/d;}; /^# SPDX-License-Identifier:/d; /^#/!q; s/^# \{0,1\}//p' "$1"
