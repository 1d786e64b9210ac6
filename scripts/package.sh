#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [amd64|i386]
# Builds the Debian binary packages for one architecture (amd64 when none
# is named) from a scratch copy of the work tree, which stays clean, and
# leaves the .changes file and everything it lists (the runtime, -dev and
# dbgsym packages and the .buildinfo) in build/packages/<arch>/.
#
# i386 is built on an amd64 host by the host compiler with -m32, as the
# 32-bit test leg builds; that needs g++-multilib, libc6:i386 (so that
# dpkg-shlibdeps finds the i386 C library) and binutils-i686-linux-gnu
# (dh_strip's objcopy). scripts/test.sh installs them when run as root.
set -eu
arch=${1:-amd64}
case $arch in
  amd64 | i386) ;;
  -h | --help) sed -n '3,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
  *) echo "usage: $0 [amd64|i386]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
root=$(pwd)
host=$(dpkg --print-architecture)
out=$root/build/packages/$arch
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
scratch=$out/odbc-installer-$version

rm -rf "$out"
scripts/copy_sources.sh "$root" "$scratch"

build=(dpkg-buildpackage -b -us -uc)
if [ "$arch" = "$host" ]; then
  : # a native build; dpkg-buildpackage checks the build dependencies
elif [ "$arch" = i386 ] && [ "$host" = amd64 ]; then
  # The build dependencies are the host's, so dpkg cannot check them as
  # i386 ones (-d); the host compiler is told to emit 32-bit code.
  build+=(-ai386 -d)
  export CC=gcc CXX=g++ DEB_CFLAGS_APPEND=-m32 DEB_CXXFLAGS_APPEND=-m32 DEB_LDFLAGS_APPEND=-m32
else
  echo "cannot build $arch packages on $host" >&2
  exit 2
fi

echo "== building the $arch packages in $scratch"
if ! (cd "$scratch" && "${build[@]}") >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  echo "the $arch package build failed; its log: $out/build.log" >&2
  exit 1
fi
rm -rf "$scratch"
ls "$out"
