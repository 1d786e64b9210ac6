#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_reproducible.sh SOURCE WORK [CMAKE_ARG...]
# Builds the library twice, from two copies of the sources in folders of
# different names and depths, each in a build folder of its own, and
# requires the two libraries to be the same bytes, debug information and
# build-id included.
set -eu
source=$1 work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
library=libodbc_installer.so.1.0.0

rm -rf "$work"
"$here/build_copy.sh" "$source" "$work/one/src" "$work/one/build" "$@"
"$here/build_copy.sh" "$source" "$work/two/checkout/odbc-installer" "$work/b" "$@"
if ! cmp "$work/one/build/$library" "$work/b/$library"; then
  readelf -n "$work/one/build/$library" "$work/b/$library" | grep -E 'File:|Build ID'
  echo "two builds of the same sources differ"
  exit 1
fi
echo "two builds in two folders are the same bytes"
