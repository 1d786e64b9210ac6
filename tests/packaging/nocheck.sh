#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# nocheck.sh NOCHECK_DIR CHECKED_DIR
# A nocheck build of the debian leg (DEB_BUILD_OPTIONS=nocheck, or the
# nocheck profile), whose verbose build log (*.build) and packages are in
# NOCHECK_DIR, compiled the library and no program of tests/, examples/ or
# bench/, and ships the files that the checked build in CHECKED_DIR ships,
# in each of its runtime and -dev packages. The two build logs show what
# was compiled: the nocheck one compiles the library's source and nothing
# of those folders, while the checked build's, read the same way, does
# compile the test programs, so that a log whose compile lines cannot be
# read passes nothing.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "NOCHECK_DIR CHECKED_DIR" "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
nocheck_dir=$1 checked_dir=$2

# build_log DIR: the one build log in DIR.
build_log() {
  local logs=("$1"/*.build)
  if [ "${#logs[@]}" -ne 1 ] || [ ! -f "${logs[0]}" ]; then
    echo "$1 holds no build log, or more than one"
    return 1
  fi
  printf '%s\n' "${logs[0]}"
}
nocheck=$(build_log "$nocheck_dir") || { echo "$nocheck"; exit 1; }
checked=$(build_log "$checked_dir") || { echo "$checked"; exit 1; }

compiled=' -c [^ ]*/'
grep -Eq "${compiled}installer/SQLValidDSN\\.cpp\$" "$nocheck" ||
  fail "$nocheck shows no compile of the library: is the log verbose?"
grep -Eq "${compiled}tests/[^ ]*\$" "$checked" ||
  fail "$checked shows no test program compiled"
if grep -E "${compiled}(tests|examples|bench)/[^ ]*\$" "$nocheck"; then
  fail "the nocheck build compiled the programs above"
fi

# files DEB: the paths DEB ships, directories too, in name order.
files() { dpkg-deb -c "$1" | sed 's/^.* \.\///; s/ -> .*//' | sort; }
for package in libodbc-installer1 libodbc-installer-dev; do
  debs=("$checked_dir/${package}"_*.deb)
  [ -f "${debs[0]}" ] || { fail "$checked_dir holds no $package package"; continue; }
  for deb in "${debs[@]}"; do
    other=$nocheck_dir/${deb##*/}
    [ -f "$other" ] || { fail "the nocheck build made no ${deb##*/}"; continue; }
    diff <(files "$deb") <(files "$other") || fail "${deb##*/}: the nocheck build ships other files, as above"
  done
done

finish "the nocheck build compiled the library alone, and ships the files of the checked build"
