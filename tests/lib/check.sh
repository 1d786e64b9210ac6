# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the shell checks under tests/, after `set -u`. It exports
# LC_ALL=C, as git's test library does for every test: the tools a check
# reads then speak untranslated, sort bytewise and read [A-Z] as the 26
# letters whatever the user's locale (in tr_TR, [A-Z] misses I).
#   fail MESSAGE...   prints MESSAGE and counts a failure; the check goes on
#   work_folder DIR   empties DIR (made if missing) and sets $work to it; DIR
#                     is removed when the check exits 0 and kept, to be read,
#                     when it fails
#   scratch_folder    sets $work to a fresh folder in the one the check runs
#                     in (ctest's: the area's build folder), removed when the
#                     check exits, whether it passes or fails
#                     Either exports TMPDIR as $work/.tmp, so that what the
#                     check runs keeps its temporary files there too: the
#                     caller's TMPDIR is never read, and may be missing or
#                     on a noexec file system
#   writable_copy FROM... DIR
#                     copies each FROM into DIR (cp -R) and makes the copies
#                     writable by their owner: the sources a check copies
#                     to change may be read-only (a read-only mount, a store)
#   tables_copy SOURCE DIR
#                     copies into DIR what the project's tables are read and
#                     written with: SOURCE's cmake/, scripts/ and
#                     docs/testing.md, and the CMakeLists.txt of every
#                     folder, where the areas are named
#   stand_in FAULT... -- ARG...
#                     the opening of a stand-in's maker, called FAULT WORK,
#                     through scripts/lib/opening.sh: FAULT must be one of the
#                     FAULTs, which it sets $fault to; WORK is the work folder
#   says TEXT OUTPUT  succeeds when OUTPUT holds TEXT once each run of blanks
#                     and line breaks in both is one space: tools such as
#                     CMake wrap a long message where a path's length puts
#                     the break
#   finish MESSAGE... ends the check: prints MESSAGE and exits 0 when nothing
#                     failed, else prints the count and exits 1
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
