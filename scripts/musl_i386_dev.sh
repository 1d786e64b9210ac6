#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# musl_i386_dev.sh DIR
# Unpacks Debian's musl-dev:i386, of the installed musl:i386's version, into DIR for
# cmake/toolchains/i686-linux-musl.cmake (it depends on the i386 compiler, so it cannot
# be installed), its specs file pointed into DIR, a link to musl:i386's libc.so beside.
# A DIR already made for that version in that place is left as it is.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 1 1 DIR "$@"
case $1 in "" | -*) usage_error "no folder named '$1'" ;; esac
dir=$1
lib=usr/lib/i386-linux-musl

version=$(dpkg-query -W -f='${Version}' musl:i386 2>/dev/null) ||
  { echo "musl:i386 is not installed"; exit 1; }
mkdir -p "$(dirname "$dir")" || exit 1
root=$(cd "$(dirname "$dir")" && pwd)/$(basename "$dir")
[ "$(cat "$dir/.made" 2>/dev/null)" = "$version $root" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
options=()
# As root apt hands the download to its own user, who cannot write there.
[ "$(id -u)" -eq 0 ] && options=(-o APT::Sandbox::User=root)
(cd "$work" && apt-get -qq "${options[@]}" download "musl-dev:i386=$version") ||
  { echo "apt-get download musl-dev:i386=$version failed"; exit 1; }
dpkg-deb -x "$work"/musl-dev_*_i386.deb "$work/root" &&
  sed -i -e "s| /usr/| $root/usr/|g" -e "s|-L/usr/|-L$root/usr/|g" "$work/root/$lib/musl-gcc.specs" &&
  ln -s /lib/i386-linux-musl/libc.so "$work/root/$lib/libc.so" &&
  echo "$version $root" >"$work/root/.made" &&
  rm -rf "$dir" && mv "$work/root" "$dir" || exit 1
echo "musl-dev:i386 $version unpacked into $dir"
