#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# legs_table.sh [--plant SED_FILE] CMAKE SOURCE_DIR
# The table of legs in docs/testing.md, between its "legs: begin" and
# "legs: end" markers, must be what cmake/write_legs_doc.cmake makes of
# cmake/legs.txt and cmake/architectures.txt: every leg in the order they
# run, each with its word sizes, byte order and line. With --plant, the
# check reads a copy of docs/testing.md changed by the sed script in
# SED_FILE, a planted fault it must refuse.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 4 "[--plant SED_FILE] CMAKE SOURCE_DIR" "$@"
plant=
if [ "${1:-}" = --plant ]; then
  plant=$2
  shift 2
fi
cmake=$1 source=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
doc=$source/docs/testing.md
if [ -n "$plant" ]; then
  scratch_folder
  sed -f "$plant" "$doc" >"$work/testing.md" || exit 1
  doc=$work/testing.md
fi
"$cmake" -DCHECK=ON -DDOC="$doc" -P "$source/cmake/write_legs_doc.cmake" ||
  fail "the table of legs is not what the tables give, above"
finish "the table of legs in docs/testing.md is what cmake/legs.txt and cmake/architectures.txt give"
