#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_static.sh BUILD_DIR WORK_DIR LIBDIR SOURCE_DIR C_COMPILER CXX_COMPILER CXX_FLAGS [C_FLAG...]
# Installs the build into a fresh prefix and checks its static archive:
# SQLValidDSN its only global symbol, objects that link into a shared
# object without text relocations, and consumers that run with the library
# linked in: one fully static through `pkg-config --static`, one through
# the CMake package's static target, and one that builds this project
# inside its own with BUILD_SHARED_LIBS off.
set -eu
build=$1 work=$2 libdir=$3 source=$4 cc=$5 cxx=$6 cxxflags=$7
shift 7
cflags="$*"
here=$(cd "$(dirname "$0")" && pwd)
run=(${ODBC_INSTALLER_EMULATOR:-})
failed=0
fail() { echo "$*"; failed=1; }

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
archive=$prefix/$libdir/libodbc_installer.a
[ -f "$archive" ] || { echo "not installed: $libdir/libodbc_installer.a"; exit 1; }

# Defined, global or weak, and not hidden: what a link can take from it.
"$here/../check_exports.sh" "$archive" || failed=1

# Code that is not position-independent needs text relocations in a
# shared object, which -z text refuses.
# shellcheck disable=SC2086
"$cc" $cflags -shared -Wl,-z,text -Wl,--whole-archive "$archive" -Wl,--no-whole-archive \
  -o "$work/probe.so" || fail "$archive does not link into a shared object: not position-independent"

# consumer PROGRAM: it runs, judging its table, and needs no shared copy of the library.
consumer() {
  if LC_ALL=C readelf -dW "$1" | grep -q 'Shared library: \[libodbc_installer'; then
    fail "$1 needs the shared library"
  fi
  "${run[@]}" "$1" || fail "$1 failed"
}

echo "== pkg-config --static, linked with -static"
libs=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --static --cflags --libs odbc_installer)
echo "pkg-config --static --cflags --libs: $libs"
# shellcheck disable=SC2086
"$cc" $cflags -static "$here/consumer.c" $libs -o "$work/pkg_config_static"
LC_ALL=C readelf -lW "$work/pkg_config_static" | grep -q INTERP && fail "pkg_config_static is not static"
consumer "$work/pkg_config_static"

# cmake_consumer NAME FIXTURE PROGRAM [CMAKE_ARG...]: build the fixture
# project and check its program.
cmake_consumer() {
  local name=$1 fixture=$2 program=$3
  shift 3
  echo "== CMake: $name"
  cmake -S "$fixture" -B "$work/$name" -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="$cflags" \
    "$@" >/dev/null
  cmake --build "$work/$name" >/dev/null
  consumer "$work/$name/$program"
}
cmake_consumer odbc_installer_static "$here/find_package" consumer \
  -DWANTED_TARGET=odbc_installer::odbc_installer_static -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
cmake_consumer subproject "$source/tests/subproject" app -DPARENT_LIBRARY_SOURCE="$source" \
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags"

[ "$failed" -eq 0 ] && echo "the static library offers exactly SQLValidDSN, is position-independent, and links in"
exit "$failed"
