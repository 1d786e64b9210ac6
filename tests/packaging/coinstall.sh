#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# coinstall.sh RECORDS
# Judges the records of the debian leg's coinstall step in RECORDS: both packages of amd64
# and i386 installed side by side, each one's libraries in its own /usr/lib/<triplet>,
# nothing of theirs left after the purge.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 1 RECORDS "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
records=$1
for record in installed states left; do
  [ -f "$records/$record" ] || { echo "$records holds no record '$record': did the coinstall step end?"; exit 1; }
done

for row in amd64:x86_64-linux-gnu i386:i386-linux-gnu; do
  arch=${row%%:*} triplet=${row#*:}
  for package in libodbc-installer1 libodbc-installer-dev; do
    state=$(awk -v name="$package:$arch" '$1 == name { print $2 }' "$records/states")
    [ "$state" = installed ] || fail "$package:$arch is not installed after the install: its state is '$state'"
  done
  for file in libodbc_installer.so.1 libodbc_installer.a; do
    grep -Fqx "/usr/lib/$triplet/$file" "$records/installed" ||
      fail "$arch: /usr/lib/$triplet/$file was not there after the install"
  done
done
if [ -s "$records/left" ]; then
  fail "left after the purge:
$(cat "$records/left")"
fi

finish "the amd64 and i386 packages were installed side by side, and purged with nothing left"
