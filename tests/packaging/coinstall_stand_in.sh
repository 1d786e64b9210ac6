#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# coinstall_stand_in.sh FAULT WORK
# Writes in WORK a stand-in of the coinstall step's records with FAULT planted,
# and runs coinstall.sh on them:
#   plain              nothing planted: the check must pass
#   leftover_file      the purge left the -dev package's README.Debian
#   no_i386_library    the install brought no i386 shared library
#   half_configured    the i386 -dev package is half-configured
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
stand_in plain leftover_file no_i386_library half_configured -- "$@"

readme=/usr/share/doc/libodbc-installer-dev/README.Debian
for triplet in x86_64-linux-gnu i386-linux-gnu; do
  lib=/usr/lib/$triplet
  echo "$lib/libodbc_installer.a"
  echo "$lib/libodbc_installer.so"
  [ "$triplet:$fault" = i386-linux-gnu:no_i386_library ] || echo "$lib/libodbc_installer.so.1"
  echo "$lib/libodbc_installer.so.1.0.0"
done >"$work/installed"
echo "$readme" >>"$work/installed"
for arch in amd64 i386; do
  echo "libodbc-installer-dev:$arch installed"
  echo "libodbc-installer1:$arch installed"
done >"$work/states"
[ "$fault" != half_configured ] ||
  sed -i 's/^\(libodbc-installer-dev:i386\) installed$/\1 half-configured/' "$work/states"
if [ "$fault" = leftover_file ]; then
  echo "$readme" >"$work/left"
else
  : >"$work/left"
fi

"$here/coinstall.sh" "$work"
