# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the shell checks under tests/, after `set -u`. It exports LC_ALL=C, as git's
# test library does: tools speak untranslated, sort bytewise, [A-Z] is 26 letters even in tr_TR.
#   fail MESSAGE...      prints MESSAGE and counts a failure; the check goes on
#   work_folder DIR      empties DIR and sets $work to it: kept if the check fails
#   scratch_folder       sets $work to a fresh folder in the current one, removed on
#                        exit; both export TMPDIR as $work/.tmp, never the caller's
#   writable_copy FROM... DIR   copies each FROM into DIR, writable by its owner
#   tables_copy SOURCE DIR      copies what the tables are read and written with:
#                        cmake/, scripts/, docs/testing.md, every CMakeLists.txt
#   planted_sources FILE FAULT  sets $source to a copy of $source in $work/planted, the
#                        sed script FAULT applied to its FILE, which it must change
#   stand_in FAULT... -- ARG...  a stand-in maker's opening: ARGs are FAULT WORK,
#                        FAULT one of the FAULTs (then $fault), WORK its work_folder
#   says TEXT OUTPUT     OUTPUT holds TEXT, runs of blanks and line breaks folded:
#                        tools wrap where a path's length puts the break
#   finish MESSAGE...    exits 0 saying MESSAGE if nothing failed, else 1 and the count
export LC_ALL=C
failures=0
fail() {
  printf '%s\n' "$*"
  failures=$((failures + 1))
}
work_folder() {
  work=$1
  keep_failed_work=yes
  rm -rf "$work"
  mkdir -p "$work/.tmp" && TMPDIR=$(cd "$work/.tmp" && pwd) || exit 1
  export TMPDIR
  trap remove_work EXIT
}
scratch_folder() {
  work=$(mktemp -d "$PWD/scratch.XXXXXX") && mkdir "$work/.tmp" || exit 1
  export TMPDIR=$work/.tmp
  keep_failed_work=
  trap remove_work EXIT
}
planted_sources() {
  "$source/scripts/copy_sources.sh" "$source" "$work/planted" &&
    sed -i -f "$2" "$work/planted/$1" || exit 1
  cmp -s "$source/$1" "$work/planted/$1" && { echo "${2##*/} changes nothing in $1"; exit 1; }
  source=$work/planted
}
remove_work() {
  local status=$?
  if [ "$status" -eq 0 ] || [ -z "$keep_failed_work" ]; then
    rm -rf "$work"
  fi
  exit "$status"
}
writable_copy() {
  local dir=${*: -1} from
  for from in "${@:1:$#-1}"; do
    from=${from%/}
    cp -R "$from" "$dir/" || return 1
    chmod -R u+w "$dir/${from##*/}" || return 1
  done
}
tables_copy() {
  local file
  mkdir -p "$2/docs" && writable_copy "$1/cmake" "$1/scripts" "$2" &&
    writable_copy "$1/docs/testing.md" "$2/docs" || return 1
  for file in "$1"/*/CMakeLists.txt "$1"/tests/*/CMakeLists.txt; do
    file=${file#"$1"/}
    mkdir -p "$2/${file%/*}" && cp "$1/$file" "$2/$file" || return 1
  done
}
stand_in() {
  local faults=() name
  while [ "$1" != -- ]; do faults+=("$1"); shift; done
  shift
  # shellcheck source=scripts/lib/opening.sh
  source "${BASH_SOURCE[0]%/*}/../../scripts/lib/opening.sh" 2 2 "FAULT WORK" "$@"
  for name in "${faults[@]}"; do
    if [ "$name" = "$1" ]; then
      # shellcheck disable=SC2034 # read by the stand-in maker that calls it
      fault=$1
      work_folder "$2"
      return
    fi
  done
  usage_error "no fault named '$1'"
}
says() {
  local text output
  text=$(printf '%s' "$1" | tr -s ' \t\n' ' ')
  output=$(printf '%s' "$2" | tr -s ' \t\n' ' ')
  [[ $output == *"$text"* ]]
}
finish() {
  if [ "$failures" -eq 0 ]; then
    printf '%s\n' "$*"
    exit 0
  fi
  echo "$failures failed"
  exit 1
}
