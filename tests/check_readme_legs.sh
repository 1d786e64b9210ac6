#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_readme_legs.sh SOURCE_DIR
# The table of legs in docs/testing.md, between its "legs: begin" and
# "legs: end" markers, must name the legs of scripts/test.sh, which holds
# their one list, in the same order.
set -eu
source=$1
doc=$source/docs/testing.md
legs=$(bash "$source/scripts/test.sh" --list)
table=$(sed -n '/^<!-- legs: begin -->$/,/^<!-- legs: end -->$/s/^| `\([a-z0-9_-]*\)` |.*/\1/p' "$doc")
if [ "$table" != "$legs" ]; then
  echo "the table of legs in docs/testing.md names:"; echo "$table"
  echo "scripts/test.sh runs:"; echo "$legs"
  exit 1
fi
echo "the table in docs/testing.md names the legs of scripts/test.sh: $(echo $legs)"
