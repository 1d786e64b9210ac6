#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reproducible.sh SOURCE WORK [CMAKE_ARG...]
# Builds the library and its static archive from five copies of the sources, each built
# in a folder of its own (two inside their sources, one through a symlink: the compiler
# records it resolved, CMake as named): the five of each must be the same bytes.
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
    # GCC 12's LTO objects carry a random suffix and unmapped folders, clang 14's the source
    # path; their code is made at the link, which makes the shared library compared.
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
