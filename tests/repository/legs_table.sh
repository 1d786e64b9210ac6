#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# legs_table.sh [--plant SED_FILE | --plant-writer SED_FILE] CMAKE SOURCE_DIR
# The table of legs in docs/testing.md is what cmake/write_legs_doc.cmake makes of the tables,
# and says what the legs are: between its markers, its head, then a row a leg in the order the
# legs run, with its word sizes and byte orders and its line. --plant changes a copy of
# docs/testing.md, --plant-writer a copy of the writer, which then writes the copy's table: a
# planted fault the check must refuse.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 4 \
  "[--plant SED_FILE | --plant-writer SED_FILE] CMAKE SOURCE_DIR" "$@"
plant='' writer_fault=''
case $1 in
  --plant) plant=$2 && shift 2 ;;
  --plant-writer) writer_fault=$2 && shift 2 ;;
esac
cmake=$1 source=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
doc=$source/docs/testing.md
scratch_folder
if [ -n "$plant" ]; then
  sed -f "$plant" "$doc" >"$work/testing.md" || exit 1
  doc=$work/testing.md
elif [ -n "$writer_fault" ]; then
  tables_copy "$source" "$work/copy" || exit 1
  source=$work/copy doc=$work/copy/docs/testing.md
  sed -i -f "$writer_fault" "$source/cmake/write_legs_doc.cmake" || exit 1
  "$cmake" -P "$source/cmake/write_legs_doc.cmake" >/dev/null || exit 1
fi
"$cmake" -DCHECK=ON -DDOC="$doc" -P "$source/cmake/write_legs_doc.cmake" ||
  fail "the table of legs is not what the tables give, above"

# words_cell LEG: the word sizes and byte orders the table gives LEG.
words_cell() { sed -n "s/^| \`$1\` | \([^|]*\) |.*/\1/p" "$doc"; }

# What the table must say, read from the legs as the runner reads them.
legs=$("$cmake" -P "$source/cmake/print_legs.cmake" | awk -F'\t' '$2 == "about"') || exit 1
{
  echo '<!-- legs: begin -->'
  echo '| leg | word size, byte order | what it builds and runs |'
  echo '|---|---|---|'
  while IFS=$'\t' read -r leg _ about; do
    printf '| `%s` | %s | %s |\n' "$leg" "$(words_cell "$leg")" "$about"
  done <<<"$legs"
  echo '<!-- legs: end -->'
} >"$work/expected.md"
sed -n '/^<!-- legs: begin -->$/,/^<!-- legs: end -->$/p' "$doc" >"$work/table.md"
diff "$work/expected.md" "$work/table.md" >"$work/table.diff" ||
  fail "the table of legs is not a row a leg, in the order they run, each with its line:" \
    "$(cat "$work/table.diff")"
# Word sizes and byte orders, written from the architectures each leg builds for.
while read -r leg words; do
  [ "$(words_cell "$leg")" = "$words" ] || fail "the row of $leg says '$(words_cell "$leg")', not '$words'"
done <<'WORDS'
x86_64 64, little
i686 32, little
s390x 64, big
powerpc 32, big
debian 64 and 32, little
WORDS
finish "the table of legs in docs/testing.md is what the tables give: a row a leg, in order"
