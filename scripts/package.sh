#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [--source]
# Builds the Debian source package and this machine's binary packages,
# and leaves them in build/packages/: the upstream tarball
# odbc-installer_<upstream version>.orig.tar.xz, the .dsc and the
# .debian.tar.xz, the runtime, -dev and dbgsym packages, the .buildinfo,
# the .changes file that lists them all, and the build's log (.build).
# With --source it builds the source package alone, which needs only
# dpkg-dev and debhelper; the binary packages need the build dependencies
# of debian/control installed.
#
# The upstream tarball is the work tree without debian/, build/, obj-*/,
# any other folder that holds a CMakeCache.txt, and .git, in name order,
# owned by 0:0, with normalised modes and every time stamp the changelog's
# date: the same tree gives the same bytes. The packages are built from
# that tarball and a copy of debian/ alone, so no build product of the
# work tree can reach them.
set -eu
case ${1:-} in
  "") build=(dpkg-buildpackage -us -uc) ;;
  --source) build=(dpkg-buildpackage -S -d -us -uc) ;;
  -h | --help) exec "$(dirname "$0")/print_header.sh" "$0" ;;
  *) echo "usage: $0 [--source]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build/packages
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
stamp=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)
tree=odbc-installer-$upstream
orig=odbc-installer_$upstream.orig.tar.xz

rm -rf "$out"
mkdir -p "$out"
tar -C "$root" --exclude=./debian --exclude=./build --exclude=./.git --exclude='./obj-*' \
  --exclude-tag-all=CMakeCache.txt \
  --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w \
  --mtime="@$stamp" --transform="s,^\\.,$tree,S" -cf - . | xz -6 -T1 >"$out/$orig"
echo "== $out/$orig"

tar -C "$out" -xf "$out/$orig"
cp -R "$root/debian" "$out/$tree/"
echo "== ${build[*]} in $out/$tree"
log=$out/odbc-installer_${version}_$([ "${1:-}" = --source ] && echo source || dpkg --print-architecture).build
if ! (cd "$out/$tree" && "${build[@]}") >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "the package build failed; its log: $log" >&2
  exit 1
fi
rm -rf "${out:?}/$tree"
ls "$out"
