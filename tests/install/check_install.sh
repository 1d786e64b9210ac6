#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_install.sh BUILD_DIR WORK_DIR LIBDIR VERSION C_COMPILER [C_FLAG...]
# Installs the build into a fresh prefix and builds and runs a consumer
# through pkg-config and a plain compiler call there. Then moves the prefix
# elsewhere and, against the moved tree alone, builds and runs a consumer
# through find_package and one through pkg-config with the prefix variable
# set to the new place: every file but the .pc file, which names its prefix
# as pkg-config expects, must locate the rest relative to itself. The CMake
# package must give its imported target the include folder alone, nothing
# of the library's own build, and must be found for VERSION and for older
# versions of the same major version only.
set -eu
build=$1 work=$2 libdir=$3 version=$4 cc=$5
shift 5
cflags="$*"
here=$(cd "$(dirname "$0")" && pwd)
run=(${ODBC_INSTALLER_EMULATOR:-})

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/staged" >/dev/null
prefix=$work/staged

for file in "$libdir/libodbc_installer.so.$version" "$libdir/libodbc_installer.so.1" \
            "$libdir/libodbc_installer.so" include/odbc_installer.h \
            "$libdir/pkgconfig/odbc_installer.pc" \
            "$libdir/cmake/odbc_installer/odbc_installerConfig.cmake" \
            "$libdir/cmake/odbc_installer/odbc_installerConfigVersion.cmake" \
            share/man/man3/SQLValidDSN.3; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ "$(readlink "$prefix/$libdir/libodbc_installer.so.1")" = "libodbc_installer.so.$version" ] ||
  { echo "libodbc_installer.so.1 does not point at libodbc_installer.so.$version"; exit 1; }
[ "$(readlink "$prefix/$libdir/libodbc_installer.so")" = libodbc_installer.so.1 ] ||
  { echo "libodbc_installer.so does not point at libodbc_installer.so.1"; exit 1; }

# The imported target: its include folder, and its file and SONAME per
# configuration. A compile or link option made PUBLIC in the library's
# build would show here as one more INTERFACE_ property.
properties=$(cat "$prefix/$libdir/cmake/odbc_installer/"odbc_installerTargets*.cmake |
  grep -oE '\bINTERFACE_[A-Z_]+' | sort -u | xargs)
[ "$properties" = INTERFACE_INCLUDE_DIRECTORIES ] ||
  { echo "the imported target carries $properties, expected INTERFACE_INCLUDE_DIRECTORIES alone"; exit 1; }

# pkg-config_consumer NAME [PKG_CONFIG_FLAG...]: build and run consumer.c
# with the flags pkg-config gives.
pkg_config_consumer() {
  local name=$1 pc_cflags pc_libs
  shift
  pc_cflags=$(pkg-config "$@" --cflags odbc_installer)
  pc_libs=$(pkg-config "$@" --libs odbc_installer)
  echo "Cflags: $pc_cflags"
  echo "Libs: $pc_libs"
  case " $pc_cflags " in
    *" -D"*) echo "a build-only define leaks into Cflags"; exit 1 ;;
  esac
  # shellcheck disable=SC2086
  "$cc" $cflags "$here/consumer.c" $pc_cflags $pc_libs -o "$work/$name"
  LD_LIBRARY_PATH="$prefix/$libdir" "${run[@]}" "$work/$name"
}

echo "== pkg-config consumer, where the tree was installed"
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg_config_consumer pkg_config_consumer
grep -qx "prefix=$prefix" "$prefix/$libdir/pkgconfig/odbc_installer.pc" ||
  { echo "the .pc file does not name the prefix it was installed into"; exit 1; }

mv "$work/staged" "$work/moved"
prefix=$work/moved
if grep -rIl --exclude=odbc_installer.pc -- "$work/staged" "$prefix"; then
  echo "the files above still name the prefix they were installed into"
  exit 1
fi

echo "== find_package consumer, in the moved tree"
cmake -S "$here/find_package" -B "$work/find_package" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/find_package" >/dev/null
"${run[@]}" "$work/find_package/consumer"

echo "== find_package with a version, in the moved tree"
IFS=. read -r major minor patch <<<"$version"
# wanted version | found (1) or not (0): the same major version, not newer.
while read -r wanted found; do
  if cmake -S "$here/find_package" -B "$work/find_version" -DCMAKE_C_COMPILER="$cc" \
       -DCMAKE_C_FLAGS="$cflags" -DCMAKE_PREFIX_PATH="$prefix" -DWANTED_VERSION="$wanted" \
       -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
       >/dev/null 2>&1; then
    got=1
  else
    got=0
  fi
  [ "$got" = "$found" ] ||
    { echo "find_package(odbc_installer $wanted) found=$got with $version installed, expected $found"; exit 1; }
  echo "find_package(odbc_installer $wanted): found=$got"
done <<EOF
$major 1
$major.0 1
$version 1
$major.$minor.$((patch + 1)) 0
$((major - 1)).9 0
$((major + 1)).0 0
EOF

echo "== pkg-config consumer, in the moved tree"
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg_config_consumer moved_consumer \
  --define-variable=prefix="$prefix"
