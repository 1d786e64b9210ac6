#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# install_consumers.sh [--static SOURCE_DIR CXX_COMPILER CXX_FLAGS] BUILD_DIR WORK_DIR LIBDIR VERSION C_COMPILER [C_FLAG...]
# Installs the build into a fresh prefix, runs a consumer there by pkg-config, then
# moves the prefix to a path with a blank and a non-ASCII byte and, against it alone,
# runs consumers by find_package (VERSION and older of its major only) and pkg-config.
# The imported target carries its include folder alone; pkg-config on /usr (under
# DESTDIR) prints -lodbc_installer alone. --static checks the installed archive too:
# SQLValidDSN its one global, position-independent, linked in by `pkg-config --static`
# -static, without LTO, by the CMake static target, and as a subproject (SOURCE_DIR
# with CXX_COMPILER, CXX_FLAGS) with BUILD_SHARED_LIBS off.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 5 - "[--static SOURCE_DIR CXX_COMPILER CXX_FLAGS] BUILD_DIR WORK_DIR LIBDIR VERSION C_COMPILER [C_FLAG...]" "$@"
static=0
if [ "$1" = --static ]; then
  static=1 source=$2 cxx=$3 cxxflags=$4
  shift 4
fi
build=$1 work=$2 libdir=$3 version=$4 cc=$5
shift 5
cflags=("$@")
here=$(cd "$(dirname "$0")" && pwd)
read -ra run <<<"${ODBC_INSTALLER_EMULATOR:-}"
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"

work_folder "$work"
cmake --install "$build" --config "${ODBC_INSTALLER_CONFIG-}" --prefix "$work/staged" >/dev/null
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

# The imported target's properties: an option made PUBLIC would be one more INTERFACE_ one.
properties=$(cat "$prefix/$libdir/cmake/odbc_installer/"odbc_installerTargets*.cmake |
  grep -oE '\bINTERFACE_[[:upper:]_]+' | sort -u | xargs)
[ "$properties" = INTERFACE_INCLUDE_DIRECTORIES ] ||
  { echo "the imported target carries $properties, expected INTERFACE_INCLUDE_DIRECTORIES alone"; exit 1; }

# pkg_config_words ARRAY PKG_CONFIG_ARG...: sets ARRAY to pkg-config's words as a shell
# reads them: pkg-config puts a backslash before a blank and each non-ASCII byte.
pkg_config_words() {
  local line
  line=$(pkg-config "${@:2}") || return 1
  echo "pkg-config ${*:2}: $line"
  eval "$1=($line)"
}

# pkg_config_consumer NAME [PKG_CONFIG_FLAG...]: consumer.c built by pkg-config's flags, run.
pkg_config_consumer() {
  local name=$1 pc_cflags pc_libs
  shift
  pkg_config_words pc_cflags "$@" --cflags odbc_installer
  pkg_config_words pc_libs "$@" --libs odbc_installer
  case " ${pc_cflags[*]} " in
    *" -D"*) echo "a build-only define leaks into Cflags"; exit 1 ;;
  esac
  if [ "${#pc_cflags[@]}" -ne 1 ] || [ "${pc_cflags[0]}" != "-I$prefix/include" ]; then
    echo "Cflags give $(printf '[%s] ' "${pc_cflags[@]}"), expected [-I$prefix/include]"
    exit 1
  fi
  "$cc" "${cflags[@]}" "$here/consumer.c" "${pc_cflags[@]}" "${pc_libs[@]}" -o "$work/$name"
  LD_LIBRARY_PATH="$prefix/$libdir" "${run[@]}" "$work/$name"
}

echo "== pkg-config consumer, where the tree was installed"
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg_config_consumer pkg_config_consumer
grep -Fqx "prefix=$prefix" "$prefix/$libdir/pkgconfig/odbc_installer.pc" ||
  { echo "the .pc file does not name the prefix it was installed into"; exit 1; }

# A blank and a byte outside ASCII (UTF-8's e with diaeresis), which pkg-config escapes.
prefix="$work/moved pr"$'\xc3\xab'"fix"
mv "$work/staged" "$prefix"
# Every file but the .pc (its prefix, as pkg-config expects) finds the rest relative to itself.
if grep -rIlF --exclude=odbc_installer.pc -- "$work/staged" "$prefix"; then
  echo "the files above still name the prefix they were installed into"
  exit 1
fi

echo "== find_package consumer, in the moved tree"
cmake -S "$here/find_package" -B "$work/find_package" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="${cflags[*]}" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/find_package" >/dev/null
"${run[@]}" "$work/find_package/consumer"

echo "== find_package with a version, in the moved tree"
IFS=. read -r major minor patch <<<"$version"
# wanted version | found (1) or not (0): the same major version, not newer.
while read -r wanted found; do
  if cmake -S "$here/find_package" -B "$work/find_version" -DCMAKE_C_COMPILER="$cc" \
       -DCMAKE_C_FLAGS="${cflags[*]}" -DCMAKE_PREFIX_PATH="$prefix" -DWANTED_VERSION="$wanted" \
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

echo "== pkg-config on the system prefix"
DESTDIR="$work/system" cmake --install "$build" --config "${ODBC_INSTALLER_CONFIG-}" --prefix /usr >/dev/null
words=()
for flags in --cflags "--static --cflags"; do
  # PKG_CONFIG_PATH, searched before PKG_CONFIG_LIBDIR, emptied: this prefix alone.
  # shellcheck disable=SC2086 # the options are words on purpose
  PKG_CONFIG_PATH='' PKG_CONFIG_LIBDIR="$work/system/usr/$libdir/pkgconfig" \
    PKG_CONFIG_SYSTEM_LIBRARY_PATH="/usr/$libdir" PKG_CONFIG_SYSTEM_INCLUDE_PATH=/usr/include \
    pkg_config_words words $flags --libs odbc_installer
  [ "${words[*]}" = -lodbc_installer ] ||
    { echo "on /usr, pkg-config $flags --libs gives '${words[*]}', expected '-lodbc_installer'"; exit 1; }
done

[ "$static" -eq 1 ] || exit 0

echo "== the static archive, in the moved tree"
archive=$prefix/$libdir/libodbc_installer.a
[ -f "$archive" ] || { echo "not installed: $libdir/libodbc_installer.a"; exit 1; }
"$here/../binary/exports.sh" "$archive"

# Code that is not position-independent needs text relocations, which -z text refuses.
"$cc" "${cflags[@]}" -shared -Wl,-z,text -Wl,--whole-archive "$archive" -Wl,--no-whole-archive \
  -o "$work/probe.so" || { echo "$archive does not link into a shared object: not position-independent"; exit 1; }

# static_consumer PROGRAM: it runs, judging its table, needing no shared library.
static_consumer() {
  if readelf -dW "$1" | grep -q 'Shared library: \[libodbc_installer'; then
    echo "$1 needs the shared library"
    exit 1
  fi
  "${run[@]}" "$1"
}

echo "== pkg-config --static, linked with -static"
libs=()
PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg_config_words libs --define-variable=prefix="$prefix" \
  --static --cflags --libs odbc_installer
"$cc" "${cflags[@]}" -static "$here/consumer.c" "${libs[@]}" -o "$work/pkg_config_static"
if readelf -lW "$work/pkg_config_static" | grep -q INTERP; then
  echo "pkg_config_static is not static"
  exit 1
fi
static_consumer "$work/pkg_config_static"

# An LTO archive holds code for a link without LTO only with fat objects: of LTO objects
# alone (-flto without -ffat-lto-objects, clang's -flto=thin) only an LTO link makes code.
lto='' fat=''
for flag in "${cflags[@]}"; do
  case $flag in
    -flto | -flto=*) lto=yes ;;
    -fno-lto) lto= ;;
    -ffat-lto-objects) fat=yes ;;
    -fno-fat-lto-objects) fat= ;;
  esac
done
if [ -n "$lto" ] && [ -z "$fat" ]; then
  echo "== no consumer without LTO: the flags make LTO objects alone"
else
  echo "== compiled and linked without LTO"
  "$cc" "${cflags[@]}" -fno-lto -I"$prefix/include" "$here/consumer.c" "$archive" -o "$work/without_lto" ||
    { echo "a consumer built without LTO does not link $archive"; exit 1; }
  static_consumer "$work/without_lto"
fi

echo "== CMake: odbc_installer::odbc_installer_static"
cmake -S "$here/find_package" -B "$work/find_package_static" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="${cflags[*]}" -DCMAKE_PREFIX_PATH="$prefix" \
  -DWANTED_TARGET=odbc_installer::odbc_installer_static \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/find_package_static" >/dev/null
static_consumer "$work/find_package_static/consumer"

echo "== CMake: this project inside another, BUILD_SHARED_LIBS off"
cmake -S "$source/tests/consumers/subproject" -B "$work/subproject_static" -DPARENT_LIBRARY_SOURCE="$source" \
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_COMPILER="$cc" -DCMAKE_C_FLAGS="${cflags[*]}" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags" >/dev/null
cmake --build "$work/subproject_static" >/dev/null
static_consumer "$work/subproject_static/app"
echo "the static library offers exactly SQLValidDSN, is position-independent, and links in"
