#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# nocheck_stand_in.sh FAULT WORK
# Makes, in the work folder WORK, stand-ins of the debian leg's checked
# build and of a nocheck build, each a folder with a verbose build log of a
# line or two and a runtime and a -dev package of a few files, plants FAULT
# in the nocheck one, and runs nocheck.sh on the two:
#   plain          nothing planted: the check must pass
#   test_compiled  the nocheck build's log compiles a test program too
#   quiet_log      the nocheck build's log is make's terse one, which shows
#                  no compile line
#   other_files    the nocheck build's -dev package lacks the static library
#   checked_untested
#                  the checked build's log compiles no test program, as a
#                  nocheck build's: the two logs cannot be told apart
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
stand_in plain test_compiled quiet_log other_files checked_untested -- "$@"

# compile SOURCE: a compile line of a verbose build log, as CMake's
# Makefiles run it in debhelper's build of /build/tree.
compile() { echo "/usr/bin/c++ -I/build/tree/include -g -O2 -fPIC -o ${1##*/}.o -c /build/tree/$1"; }
library=$(compile installer/SQLValidDSN.cpp)
program=$(compile tests/verdicts/SQLValidDSN_test.cpp)

# package DIR NAME FILE...: DIR/NAME_0-1_amd64.deb, which ships each FILE.
package() {
  local dir=$1 name=$2 root=$work/root file
  shift 2
  rm -rf "$root"
  mkdir -p "$root/DEBIAN" "$dir"
  chmod 0755 "$root" "$root/DEBIAN"
  printf '%s\n' "Package: $name" "Version: 0-1" "Architecture: amd64" \
    "Maintainer: stand-in <stand-in@odbc-installer.invalid>" "Description: a stand-in" >"$root/DEBIAN/control"
  for file in "$@"; do
    mkdir -p "$root/${file%/*}"
    echo stand-in >"$root/$file"
  done
  dpkg-deb --root-owner-group --build "$root" "$dir/${name}_0-1_amd64.deb" >/dev/null ||
    { echo "dpkg-deb cannot build the stand-in $name"; exit 1; }
}
lib=usr/lib/x86_64-linux-gnu
dev=(usr/include/odbc_installer.h "$lib/libodbc_installer.so" "$lib/libodbc_installer.a")

if [ "$fault" = checked_untested ]; then
  printf '%s\n' "$library"
else
  printf '%s\n' "$library" "$program"
fi >"$work/checked.build"
case $fault in
  test_compiled) printf '%s\n' "$library" "$program" ;;
  quiet_log) echo "[ 50%] Building CXX object CMakeFiles/odbc_installer_objects.dir/installer/SQLValidDSN.cpp.o" ;;
  *) printf '%s\n' "$library" ;;
esac >"$work/nocheck.build"
for build in checked nocheck; do
  mkdir -p "$work/$build"
  mv "$work/$build.build" "$work/$build/odbc-installer_0-1_amd64.build"
  package "$work/$build" libodbc-installer1 "$lib/libodbc_installer.so.1"
  [ "$build:$fault" != nocheck:other_files ] || unset 'dev[2]'
  package "$work/$build" libodbc-installer-dev "${dev[@]}"
done

"$here/nocheck.sh" "$work/nocheck" "$work/checked"
