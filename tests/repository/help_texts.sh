#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# help_texts.sh SOURCE_DIR [--plant SCRIPT]
# Every script of SOURCE_DIR that opens through scripts/lib/opening.sh (or check.sh's
# stand_in, or a -h | --help case of its own), every script under scripts/ among
# them, prints its whole header for -h and --help (scripts/test.sh then its legs'
# --describe lines), exits 0, and fails where that cannot be written; so does a copy
# whose header grew by forty lines. --plant adds SCRIPT to a copy of the tables as
# scripts/planted.sh.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 3 "SOURCE_DIR [--plant SCRIPT]" "$@"
source=$(cd "$1" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
scratch_folder
scratch=$work
if [ "${2:-}" = --plant ]; then
  tables_copy "$source" "$scratch/planted" && writable_copy "$source/tests/lib" "$scratch/planted/tests" || exit 1
  cp "$3" "$scratch/planted/scripts/planted.sh" && chmod +x "$scratch/planted/scripts/planted.sh" || exit 1
  source=$scratch/planted
fi

# The scripts with an opening, outside .git and build folders (with a CMakeCache.txt).
in_build_folder() {
  local dir=${1%/*}
  while [ "$dir" != "$source" ] && [ "${#dir}" -gt "${#source}" ]; do
    [ -e "$dir/CMakeCache.txt" ] && return 0
    dir=${dir%/*}
  done
  return 1
}
scripts=()
# grep starts in SOURCE_DIR: it matches --exclude-dir against the whole of a folder
# it is given, and a SOURCE_DIR in a build folder (a planted copy in obj-*/) would go.
while IFS= read -r file; do
  file=$source/${file#./}
  head -c2 "$file" | grep -q '^#!' || continue
  in_build_folder "$file" && continue
  scripts+=("${file#"$source"/}")
done < <(cd "$source" && grep -rlE --exclude-dir=.git --exclude-dir=build --exclude-dir='obj-*' --exclude-dir=stand_ins \
  '^[[:space:]]*-h[[:space:]]*\|[[:space:]]*--help\)|^source "[$][(]dirname "[$]0"[)]/[./a-z]*lib/opening\.sh"|^stand_in .* -- "[$]@"$' \
  . | sort)
[ "${#scripts[@]}" -gt 0 ] || { echo "no script with --help found below $source"; exit 1; }
while IFS= read -r file; do
  head -c2 "$file" | grep -q '^#!' || continue
  printf '%s\n' "${scripts[@]}" | grep -Fxq "${file#"$source"/}" ||
    fail "${file#"$source"/} takes no -h or --help"
done < <(find "$source/scripts" -type f | sort)

# header FILE: the header comment's lines, without the "# ".
header() {
  awk 'NR == 1 && /^#!/ { next } /^# SPDX-License-Identifier:/ { next }
       !/^#/ { exit } { sub(/^# ?/, ""); print }' "$1"
}

# help_of SCRIPT OPTION: runs it; a status other than 0 or any error output fails.
help_of() {
  local out err status
  out=$(bash "$1" "$2" 2>"$scratch/err")
  status=$?
  err=$(cat "$scratch/err")
  [ "$status" -eq 0 ] || fail "$1 $2: exit status $status, expected 0"
  [ -z "$err" ] || fail "$1 $2 wrote to standard error: $err"
  printf '%s\n' "$out"
}

# legs_of FILE HELP: the legs HELP lists after FILE's header, as --describe gives them.
legs_of() {
  local lines
  lines=$(header "$1" | wc -l)
  tail -n +"$((lines + 1))" <<<"$2" | sed -n 's/^  \([^ ][^ ]*\)  *\([^ ].*\)$/\1\t\2/p'
}

check_header_help() { # check_header_help FILE NAME
  local file=$1 name=$2 expected got option legs
  expected=$(header "$file")
  [ "$(wc -l <<<"$expected")" -ge 2 ] || { fail "$name: no header comment to print"; return; }
  for option in -h --help; do
    got=$(help_of "$file" "$option")
    if [ "${file##*/}" = test.sh ]; then
      legs=$(bash "$file" --describe)
      [ -n "$legs" ] || fail "$name --describe names no leg"
      [ "$(legs_of "$file" "$got")" = "$legs" ] ||
        fail "$name $option does not list, after its header, each leg with its line whole:
$(legs_of "$file" "$got")
expected, from --describe:
$legs"
      got=$(head -n "$(wc -l <<<"$expected")" <<<"$got")
    fi
    if [ "$got" != "$expected" ]; then
      fail "$name $option prints:"
      printf '%s\n' "$got" | sed 's/^/  | /'
      echo "  expected its header:"
      printf '%s\n' "$expected" | sed 's/^/  | /'
    fi
  done
}

# The grown copy of each script keeps its place, beside the scripts it calls, the tables and
# tests/lib/, in a copy of the tree made once; each is put back as it was after its check.
tables_copy "$source" "$scratch/grown" && writable_copy "$source/tests/lib" "$scratch/grown/tests" || exit 1
for script in "${scripts[@]}"; do
  check_header_help "$source/$script" "$script"
  copy=$scratch/grown/$script
  mkdir -p "${copy%/*}"
  last=$(header "$source/$script" | wc -l)
  # Forty lines more, before the header's last line.
  awk -v last="$last" 'NR == 1 && /^#!/ { print; next }
    /^# SPDX-License-Identifier:/ { print; next }
    seen == last - 1 && !done { for (i = 1; i <= 40; i++) print "# grown line " i; done = 1 }
    /^#/ && !stop { seen++ } !/^#/ { stop = 1 } { print }' "$source/$script" >"$copy"
  [ "$(header "$copy" | grep -c '^grown line ')" -eq 40 ] || fail "$script: could not grow its header"
  check_header_help "$copy" "$script (header grown by forty lines)"
  cp "$source/$script" "$copy" || exit 1
  bash "$source/$script" --help >/dev/full 2>/dev/null && fail "$script --help exits 0 when its output cannot be written"
done

finish "the --help of each script is whole: ${scripts[*]}"
