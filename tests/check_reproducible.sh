#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_reproducible.sh SOURCE WORK [CMAKE_ARG...]
# Builds the library from copies of the sources in folders of different
# names and depths, each in a build folder of its own: two beside their
# sources and two inside them, under different names. All four libraries
# must be the same bytes, debug information and build-id included.
set -eu
source=$1 work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# The link names the versioned file, whatever the version.
library=libodbc_installer.so

rm -rf "$work"
# copy of the sources | its build folder
builds="one/src one/build
two/checkout/odbc-installer b
three/src three/src/_build
four/odbc-installer-1.0 four/odbc-installer-1.0/obj/release"
first=
while read -r copy build; do
  "$here/build_copy.sh" "$source" "$work/$copy" "$work/$build" "$@"
  if [ -z "$first" ]; then
    first=$work/$build/$library
  elif ! cmp "$first" "$work/$build/$library"; then
    readelf -n "$first" "$work/$build/$library" | grep -E 'File:|Build ID'
    echo "the builds in $(dirname "$first") and $work/$build differ"
    exit 1
  fi
done <<<"$builds"
echo "four builds in four folders, two inside their sources, are the same bytes"
