#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# coinstall.sh RECORDS
# What the debian leg's coinstall step saw when it installed the amd64 and
# i386 packages, runtime and -dev, side by side in one clean chroot and
# then purged them all, as it recorded it in the folder RECORDS:
#   installed  the paths named *odbc_installer* or *odbc-installer* on the
#              chroot's file system after the install, one a line
#   states     each package's state after the install, PACKAGE:ARCH STATE
#              (dpkg-query)
#   left       the same search as installed, after the purge
# Both packages of each architecture are installed, each architecture's
# shared library (libodbc_installer.so.1) and static library were there,
# in its own /usr/lib/<triplet>, and nothing of theirs is left.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 1 RECORDS "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
records=$1
for record in installed states left; do
  [ -f "$records/$record" ] || { echo "$records holds no record '$record': did the coinstall step end?"; exit 1; }
done

# The architectures installed side by side, each with its multiarch folder.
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
