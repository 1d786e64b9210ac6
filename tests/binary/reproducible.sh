#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reproducible.sh SOURCE WORK [CMAKE_ARG...]
# Builds the library and its static archive from copies of the sources in
# folders of different names and depths, each in a build folder of its
# own: two beside their sources and two inside them, under different names,
# and one reached through a symlink (the compiler records the folder
# resolved, CMake as named), one after another. All five shared libraries
# must be the same bytes, debug information and build-id included, and so
# must the five archives: their objects compiled as the shared library's
# are, and the archiver writing no time stamps or owners. An archive of LTO
# objects is left out: GCC 12 writes into its LTO data a random name suffix
# and the unmapped build folder, and into a fat object's DWARF 5 line table
# the assembler's working folder; clang 14 keeps the unmapped source path
# as the bitcode's source file name. Their code is made at the link, so
# the shared library, which that link makes, is the one compared there.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "SOURCE WORK [CMAKE_ARG...]" "$@"
source=$1 work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
# The link names the versioned file, whatever the version.
library=libodbc_installer.so

rm -rf "$work"
mkdir -p "$work/five/real" && ln -s real "$work/five/link"
# copy of the sources | its build folder
builds="one/src one/build
two/checkout/odbc-installer b
three/src three/src/_build
four/odbc-installer-1.0 four/odbc-installer-1.0/obj/release
five/link/src five/link/build"
first=
files="$library libodbc_installer.a"
while read -r copy build; do
  "$here/../lib/build_copy.sh" "$source" "$work/$copy" "$work/$build" -DODBC_INSTALLER_STATIC=ON "$@"
  if [ -z "$first" ]; then
    first=$work/$build
    if readelf -S -W "$first/libodbc_installer.a" 2>&1 | grep -qE '\.gnu\.lto_|LLVM bitcode'; then
      echo "libodbc_installer.a holds LTO objects: the shared libraries alone are compared"
      files=$library
    fi
    continue
  fi
  for file in $files; do
    if ! cmp "$first/$file" "$work/$build/$file"; then
      case $file in
        *.a) ar tv "$first/$file"; ar tv "$work/$build/$file" ;;
        *) readelf -n "$first/$file" "$work/$build/$file" | grep -E 'File:|Build ID' ;;
      esac
      echo "the builds in $first and $work/$build differ in $file"
      exit 1
    fi
  done
done <<<"$builds"
echo "five builds in five folders, two inside their sources and one through a symlink, are the same bytes: $files"
