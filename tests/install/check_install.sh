#!/usr/bin/env bash
# check_install.sh BUILD_DIR WORK_DIR LIBDIR C_COMPILER [C_FLAG...]
# Installs the build into a fresh prefix, moves that prefix elsewhere (so
# any absolute path left in it breaks), then builds and runs two consumers
# against the moved tree alone: one through find_package, one through
# pkg-config and a plain compiler call.
set -eu
build=$1 work=$2 libdir=$3 cc=$4
shift 4
cflags="$*"
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix=$work/prefix

for file in "$libdir/libodbc_installer.so.1.0.0" "$libdir/libodbc_installer.so.1" \
            "$libdir/libodbc_installer.so" include/odbc_installer.h \
            "$libdir/pkgconfig/odbc_installer.pc" \
            "$libdir/cmake/odbc_installer/odbc_installerConfig.cmake" \
            "$libdir/cmake/odbc_installer/odbc_installerConfigVersion.cmake"; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ "$(readlink "$prefix/$libdir/libodbc_installer.so.1")" = libodbc_installer.so.1.0.0 ] ||
  { echo "libodbc_installer.so.1 does not point at libodbc_installer.so.1.0.0"; exit 1; }
[ "$(readlink "$prefix/$libdir/libodbc_installer.so")" = libodbc_installer.so.1 ] ||
  { echo "libodbc_installer.so does not point at libodbc_installer.so.1"; exit 1; }
if grep -rIl -- "$work/staged" "$prefix"; then
  echo "the files above still name the prefix they were installed into"
  exit 1
fi

echo "== find_package consumer"
cmake -S "$here/find_package" -B "$work/find_package" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/find_package" >/dev/null
"$work/find_package/consumer"

echo "== pkg-config consumer"
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
pc_cflags=$(pkg-config --cflags odbc_installer)
pc_libs=$(pkg-config --libs odbc_installer)
echo "Cflags: $pc_cflags"
echo "Libs: $pc_libs"
case " $pc_cflags " in
  *" -D"*) echo "a build-only define leaks into Cflags"; exit 1 ;;
esac
# shellcheck disable=SC2086
"$cc" $cflags "$here/consumer.c" $pc_cflags $pc_libs -o "$work/pkg_config_consumer"
LD_LIBRARY_PATH="$prefix/$libdir" "$work/pkg_config_consumer"
