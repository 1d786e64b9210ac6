#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# packages.sh CHANGES WORK ARCH:MACHINE...
# Checks a binary .changes file of the debian leg and each package it lists against
# the table below, the libraries built for the MACHINE of the ARCH:MACHINE row (the
# debian and machine cells of cmake/architectures.txt) whose ARCH is the upload's.
# The packages are unpacked into WORK, kept when a check fails.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 - "CHANGES WORK ARCH:MACHINE..." "$@"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
changes=$(realpath -e "$1") || { echo "$1: no such file"; exit 1; }
work_folder "$2"
shift 2
out=$(dirname "$changes")
# The binary architecture, whether or not the upload has the source too.
arch=$(sed -n 's/^Architecture: //p' "$changes" | tr ' ' '\n' | grep -vx -e source -e all)
[ "$(wc -w <<<"$arch")" -eq 1 ] || { echo "$changes: not one binary architecture: '$arch'"; exit 1; }
version=$(sed -n 's/^Version: //p' "$changes")
upstream=${version%-*}
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null) || { echo "$changes: dpkg knows no architecture $arch"; exit 1; }
lib=usr/lib/$triplet

machine=
for row in "$@"; do
  [ "${row%%:*}" = "$arch" ] && machine=${row#*:}
done
[ -n "$machine" ] || { echo "no row of cmake/architectures.txt has the Debian architecture $arch"; exit 1; }

# Every file the .changes lists is there, among them the three packages and the .buildinfo.
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes")
for file in $listed; do
  [ -f "$out/$file" ] || fail "$arch: $changes lists $file, which is not there"
done
for package in libodbc-installer1 libodbc-installer-dev libodbc-installer1-dbgsym; do
  grep -q "^${package}_${version}_$arch\\.d\\?deb\$" <<<"$listed" || fail "$arch: $changes lists no $package for $arch"
done
grep -q '\.buildinfo$' <<<"$listed" || fail "$arch: $changes lists no .buildinfo"

# package | Section | Depends (an extended regular expression) | files, a line each in
# name order, no directories; a dbgsym file's name is its build-id.
doc=usr/share/doc
check_package() {
  local package=$1 section=$2 depends=$3 files=$4 deb field got
  deb=$(ls "$out/${package}_${version}_$arch".*deb 2>/dev/null) ||
    { fail "$arch: no $package package in $out"; return; }
  for field in Architecture:$arch Multi-Arch:same Section:$section; do
    got=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$got" = "${field#*:}" ] || fail "$arch: $package: ${field%%:*} is '$got', expected '${field#*:}'"
  done
  got=$(dpkg-deb -f "$deb" Depends)
  grep -Eqx "$depends" <<<"$got" || fail "$arch: $package: Depends is '$got', expected /$depends/"
  got=$(dpkg-deb -c "$deb" | grep -v '^d' | sed 's/^.* \.\///; s/ -> .*//' | sort)
  lines_match "$files" "$got" || fail "$arch: $package: files are
$got
expected, line for line:
$files"
}

# lines_match PATTERNS TEXT: each line of TEXT matches its line of PATTERNS whole, as
# many of each (grep -x would take any line matching any pattern).
lines_match() {
  local patterns=() lines=() i
  mapfile -t patterns <<<"$1"
  mapfile -t lines <<<"$2"
  [ "${#patterns[@]}" -eq "${#lines[@]}" ] || return 1
  for i in "${!patterns[@]}"; do
    grep -Eqx -e "${patterns[$i]}" <<<"${lines[$i]}" || return 1
  done
}

check_package libodbc-installer1 libs 'libc6 \(>= [0-9][0-9.~+a-z]*\)' \
"$lib/libodbc_installer\\.so\\.1
$lib/libodbc_installer\\.so\\.${upstream//./\\.}
$doc/libodbc-installer1/changelog\\.Debian\\.gz
$doc/libodbc-installer1/copyright"

check_package libodbc-installer-dev libdevel "libodbc-installer1 \\(= $version\\)" \
"usr/include/odbc_installer\\.h
$lib/cmake/odbc_installer/odbc_installerConfig\\.cmake
$lib/cmake/odbc_installer/odbc_installerConfigVersion\\.cmake
$lib/cmake/odbc_installer/odbc_installerTargets-none\\.cmake
$lib/cmake/odbc_installer/odbc_installerTargets\\.cmake
$lib/libodbc_installer\\.a
$lib/libodbc_installer\\.so
$lib/pkgconfig/odbc_installer\\.pc
$doc/libodbc-installer-dev/README\\.Debian(\\.gz)?
$doc/libodbc-installer-dev/changelog\\.Debian\\.gz
$doc/libodbc-installer-dev/copyright
$doc/libodbc-installer-dev/examples/validate_dsn\\.c
usr/share/man/man3/SQLValidDSN\\.3\\.gz"

check_package libodbc-installer1-dbgsym debug "libodbc-installer1 \\(= $version\\)" \
"usr/lib/debug/\\.build-id/[0-9a-f]{2}/[0-9a-f]{38}\\.debug
$doc/libodbc-installer1-dbgsym"

# SQLValidDSN came with 1.0.0: a higher minimum version would make every program
# built against the library demand a newer one than it needs.
runtime=$out/libodbc-installer1_${version}_$arch.deb
expected="libodbc_installer.so.1 libodbc-installer1 #MINVER#
* Build-Depends-Package: libodbc-installer-dev
 SQLValidDSN@Base 1.0.0"
got=$(dpkg-deb -I "$runtime" symbols) || fail "$arch: libodbc-installer1 ships no symbols file"
[ "$got" = "$expected" ] || fail "$arch: libodbc-installer1's symbols file is
$got
expected
$expected"

unpacked=$work/unpacked
for deb in "$runtime" "$out/libodbc-installer-dev_${version}_$arch.deb"; do
  dpkg-deb -x "$deb" "$unpacked" || fail "$arch: ${deb##*/} cannot be unpacked"
done
so=$unpacked/$lib/libodbc_installer.so.$upstream
archive=$unpacked/$lib/libodbc_installer.a
for file in "$so" "$archive"; do
  [ -f "$file" ] || { fail "$arch: the packages hold no ${file#"$unpacked"/}"; continue; }
  [ -z "$(readelf -SW "$file" | grep -E '\.debug_info ')" ] || fail "$arch: ${file##*/} keeps its debug information"
  readelf -hW "$file" | grep -Eq "Machine:[[:space:]]+$machine\$" || fail "$arch: ${file##*/} is not built for $machine"
done
[ -z "$(readelf -SW "$so" | grep -E '\.symtab ')" ] || fail "$arch: ${so##*/} is not stripped"
"$here/../binary/exports.sh" "$so" >/dev/null || fail "$arch: ${so##*/} exports other than exactly SQLValidDSN"
"$here/../binary/exports.sh" "$archive" >/dev/null || fail "$arch: libodbc_installer.a offers other than exactly SQLValidDSN"

# On the package's system prefix pkg-config's own filtering must leave the library
# alone, static too; the system folders are the architecture's, as its pkg-config has them.
for static in "" --static; do
  # PKG_CONFIG_PATH, searched before PKG_CONFIG_LIBDIR, emptied: this package alone.
  got=$(PKG_CONFIG_PATH='' PKG_CONFIG_LIBDIR=$unpacked/$lib/pkgconfig \
    PKG_CONFIG_SYSTEM_LIBRARY_PATH=/$lib:/usr/lib PKG_CONFIG_SYSTEM_INCLUDE_PATH=/usr/include pkg-config $static --cflags --libs odbc_installer)
  [ "$(echo $got)" = -lodbc_installer ] ||
    fail "$arch: pkg-config $static --cflags --libs gives '$got', expected '-lodbc_installer'"
done

finish "$arch: the packages of $upstream are as expected"
