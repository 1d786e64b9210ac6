#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# c_consumer_rows.sh [--plant SED_FILE] PROGRAM EDGE_CASES_H
# The C consumer, PROGRAM, checks every row of the table of cases,
# EDGE_CASES_H, each once, in the table's order: the labels it prints with
# --labels must be the labels of the table's rows, as the table writes them.
# On musl it is the only verdict program, so a row it skipped would go
# unchecked there. Run under $ODBC_INSTALLER_EMULATOR, if set. With
# --plant, the check reads the table changed by the sed script in SED_FILE,
# a planted fault it must refuse.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 4 "[--plant SED_FILE] PROGRAM EDGE_CASES_H" "$@"
plant=
if [ "$1" = --plant ]; then
  plant=$2
  shift 2
fi
program=$1 table=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
read -ra run <<<"${ODBC_INSTALLER_EMULATOR:-}"

text=$(cat "$table") || exit 1
if [ -n "$plant" ]; then
  planted=$(sed -f "$plant" <<<"$text") || exit 1
  [ "$planted" != "$text" ] || { echo "${plant##*/} changes nothing in $table"; exit 1; }
  text=$planted
fi
# The rows of the array edge_cases[], by the label that opens each.
rows=$(sed -n '/^static const struct edge_case edge_cases\[\] = {$/,/^};$/p' <<<"$text" |
  sed -n 's/^ *{"\([[:alnum:]_]*\)",.*/\1/p')
[ -n "$rows" ] || { echo "$table: no rows found in edge_cases[]"; exit 1; }
output=$("${run[@]}" "$program" --labels) || fail "$program --labels failed: $output"
checked=$(sed -n 's/^checked: //p' <<<"$output")
if [ "$checked" != "$rows" ]; then
  fail "$program checked other rows than $table holds:"
  diff <(printf '%s\n' "$rows") <(printf '%s\n' "$checked")
fi
finish "$program checks each of the $(grep -c . <<<"$rows") rows of $table, in order"
