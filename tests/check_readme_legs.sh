#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_readme_legs.sh SOURCE_DIR
# The README's table of legs must name the legs of scripts/test.sh, which
# holds their one list, in the same order.
set -eu
source=$1
legs=$(bash "$source/scripts/test.sh" --list)
# The table's rows are the only ones whose first cell is a lower-case name
# in backticks.
table=$(sed -n 's/^| `\([a-z0-9_-]*\)` |.*/\1/p' "$source/README.md")
if [ "$table" != "$legs" ]; then
  echo "the README's table of legs names:"; echo "$table"
  echo "scripts/test.sh runs:"; echo "$legs"
  exit 1
fi
echo "the README's table names the legs of scripts/test.sh: $(echo $legs)"
