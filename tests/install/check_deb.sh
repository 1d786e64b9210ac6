#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_deb.sh SOURCE_DIR ARCH
# Builds the Debian packages for ARCH with scripts/package.sh, then checks
# the .changes file and each package it lists against the table below,
# runs lintian over them, and asks pkg-config, pointed at the -dev
# package's .pc file, for the flags a program on the system would get.
set -eu
source=$1 arch=$2
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
out=$source/build/packages/$arch
lib=usr/lib/$triplet
failed=0
fail() { echo "$*"; failed=1; }

"$source/scripts/package.sh" "$arch"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
changes=$out/odbc-installer_${version}_$arch.changes
[ -f "$changes" ] || { echo "no $changes"; exit 1; }

# Every file that the .changes lists is there, and it lists the three packages.
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes")
for file in $listed; do
  [ -f "$out/$file" ] || fail "$changes lists $file, which is not there"
done
for package in libodbc-installer1 libodbc-installer-dev libodbc-installer1-dbgsym; do
  grep -q "^${package}_" <<<"$listed" || fail "$changes lists no $package"
done
grep -q '\.buildinfo$' <<<"$listed" || fail "$changes lists no .buildinfo"

# package | Section | Depends (an extended regular expression) | files, one a
# line, directories left out; a dbgsym file name is its build-id.
doc=usr/share/doc
check_package() {
  local package=$1 section=$2 depends=$3 files=$4 deb field got
  deb=$(ls "$out/${package}_${version}_$arch".*deb)
  for field in Architecture:$arch Multi-Arch:same Section:$section; do
    got=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$got" = "${field#*:}" ] || fail "$package: ${field%%:*} is '$got', expected '${field#*:}'"
  done
  got=$(dpkg-deb -f "$deb" Depends)
  grep -Eqx "$depends" <<<"$got" || fail "$package: Depends is '$got', expected /$depends/"
  got=$(dpkg-deb -c "$deb" | grep -v '^d' | sed 's/^.* \.\///; s/ -> .*//' | sort)
  grep -Eqx "$files" <<<"$got" || fail "$package: files are
$got
expected /$files/"
}

check_package libodbc-installer1 libs 'libc6 \(>= [0-9][0-9.~+a-z]*\)' \
"$doc/libodbc-installer1/changelog\\.gz
$doc/libodbc-installer1/copyright
$lib/libodbc_installer\\.so\\.1
$lib/libodbc_installer\\.so\\.1\\.0\\.0"

check_package libodbc-installer-dev libdevel "libodbc-installer1 \\(= $version\\)" \
"usr/include/odbc_installer\\.h
$lib/cmake/odbc_installer/odbc_installerConfig\\.cmake
$lib/cmake/odbc_installer/odbc_installerConfigVersion\\.cmake
$lib/cmake/odbc_installer/odbc_installerTargets-none\\.cmake
$lib/cmake/odbc_installer/odbc_installerTargets\\.cmake
$lib/libodbc_installer\\.so
$lib/pkgconfig/odbc_installer\\.pc
$doc/libodbc-installer-dev/changelog\\.gz
$doc/libodbc-installer-dev/copyright
usr/share/man/man3/SQLValidDSN\\.3\\.gz"

check_package libodbc-installer1-dbgsym debug "libodbc-installer1 \\(= $version\\)" \
"usr/lib/debug/\\.build-id/[0-9a-f]{2}/[0-9a-f]{38}\\.debug"

# The library in the runtime package is stripped and is for this ABI.
unpacked=$out/unpacked
rm -rf "$unpacked"
for deb in "$out"/libodbc-installer1_*.deb "$out"/libodbc-installer-dev_*.deb; do
  dpkg-deb -x "$deb" "$unpacked"
done
so=$unpacked/$lib/libodbc_installer.so.1.0.0
[ -z "$(readelf -SW "$so" | grep -E '\.(debug_info|symtab) ')" ] || fail "$so is not stripped"
"$source/tests/check_exports.sh" "$so" || failed=1

# On the system prefix the package installs into, pkg-config's own
# filtering must leave only the library.
got=$(PKG_CONFIG_LIBDIR=$unpacked/$lib/pkgconfig pkg-config --cflags --libs odbc_installer)
[ "$(echo $got)" = -lodbc_installer ] ||
  fail "pkg-config --cflags --libs gives '$got' for the packaged .pc file, expected '-lodbc_installer'"

echo "== lintian --pedantic -I -E $changes"
# Tags come on standard output; standard error has only lintian's own
# remarks, such as that it runs as root.
status=0
tags=$(lintian --pedantic -I -E "$changes" 2>"$out/lintian.err") || status=$?
cat "$out/lintian.err"
if [ -n "$tags" ] || [ "$status" -ne 0 ]; then
  echo "$tags"
  fail "lintian has something to say (exit status $status)"
fi

[ "$failed" -eq 0 ] && echo "the $arch packages are as expected, and lintian is silent"
exit "$failed"
