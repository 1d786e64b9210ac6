#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# source_variants_stand_in.sh FAULT WORK
# Makes in WORK a stand-in of the debian leg's source package variants (tiny
# tarballs and .dsc, copies of committed), plants FAULT, runs source_variants.sh:
#   plain           nothing planted: the check must pass
#   untracked_file  built-checkout's upstream tarball also holds the untracked my-notes.txt
#   debian_product  outside-git's Debian tarball also holds debian/files
#   other_bytes     vendored's .dsc has one more line
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
stand_in plain untracked_file debian_product other_bytes -- "$@"

# pack VARIANT [FILE...]: VARIANT's tarballs made again, with each FILE of the tree added.
tree=$work/tree
pack() {
  local dir=$work/variants/$1 file
  shift
  rm -rf "$tree"
  mkdir -p "$tree/odbc-installer-0/include" "$tree/debian/source" "$dir"
  echo stand-in >"$tree/odbc-installer-0/include/odbc_installer.h"
  echo stand-in >"$tree/debian/source/format"
  for file in "$@"; do
    echo stand-in >"$tree/$file"
  done
  tar -C "$tree" -cJf "$dir/odbc-installer_0.orig.tar.xz" odbc-installer-0 &&
    tar -C "$tree" -cJf "$dir/odbc-installer_0-1.debian.tar.xz" debian ||
    { echo "tar cannot pack the stand-in $1"; exit 1; }
}
pack committed
echo "Source: odbc-installer" >"$work/variants/committed/odbc-installer_0-1.dsc"
for variant in built-checkout in-checkout outside-git vendored; do
  cp -R "$work/variants/committed" "$work/variants/$variant"
done
case $fault in
  untracked_file) pack built-checkout odbc-installer-0/my-notes.txt ;;
  debian_product) pack outside-git debian/files ;;
  other_bytes) echo "Version: 0-1" >>"$work/variants/vendored/odbc-installer_0-1.dsc" ;;
esac

"$here/source_variants.sh" "$work/variants"
