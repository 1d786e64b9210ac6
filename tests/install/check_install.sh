#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_install.sh BUILD_DIR WORK_DIR LIBDIR C_COMPILER [C_FLAG...]
# Installs the build into a fresh prefix and builds and runs a consumer
# through pkg-config and a plain compiler call there. Then moves the prefix
# elsewhere and, against the moved tree alone, builds and runs a consumer
# through find_package and one through pkg-config with the prefix variable
# set to the new place: every file but the .pc file, which names its prefix
# as pkg-config expects, must locate the rest relative to itself.
set -eu
build=$1 work=$2 libdir=$3 cc=$4
shift 4
cflags="$*"
here=$(cd "$(dirname "$0")" && pwd)
run=(${ODBC_INSTALLER_EMULATOR:-})

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/staged" >/dev/null
prefix=$work/staged

for file in "$libdir/libodbc_installer.so.1.0.0" "$libdir/libodbc_installer.so.1" \
            "$libdir/libodbc_installer.so" include/odbc_installer.h \
            "$libdir/pkgconfig/odbc_installer.pc" \
            "$libdir/cmake/odbc_installer/odbc_installerConfig.cmake" \
            "$libdir/cmake/odbc_installer/odbc_installerConfigVersion.cmake" \
            share/man/man3/SQLValidDSN.3; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ "$(readlink "$prefix/$libdir/libodbc_installer.so.1")" = libodbc_installer.so.1.0.0 ] ||
  { echo "libodbc_installer.so.1 does not point at libodbc_installer.so.1.0.0"; exit 1; }
[ "$(readlink "$prefix/$libdir/libodbc_installer.so")" = libodbc_installer.so.1 ] ||
  { echo "libodbc_installer.so does not point at libodbc_installer.so.1"; exit 1; }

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

echo "== pkg-config consumer, in the moved tree"
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg_config_consumer moved_consumer \
  --define-variable=prefix="$prefix"
