#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# meson.sh BUILD_DIR WORK_DIR SOURCE_DIR LIBDIR STATIC CXX_RUNTIME CC CXX CFLAGS CXXFLAGS
# Builds and runs a user's Meson projects with the library, a route a row below: the
# installed BUILD_DIR by dependency() through pkg-config and the CMake package, the
# sources by Meson's cmake module; each consumer runs without LD_LIBRARY_PATH, needing
# the shared object if shared, not if static. STATIC ON adds the static rows, CXX_RUNTIME
# ON the cmake module's (Meson checks that the C++ compiler links a program that runs).
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 10 10 "BUILD_DIR WORK_DIR SOURCE_DIR LIBDIR STATIC CXX_RUNTIME CC CXX CFLAGS CXXFLAGS" "$@"
build=$1 work=$2 source=$3 libdir=$4 static=$5 cxx_runtime=$6 cc=$7 cxx=$8 cflags=$9
cxxflags=${10}
# Meson links with CFLAGS too, but drops their -Wl, options: those go with the C
# compiler's name, which Meson keeps on every command line, its own checks included.
# shellcheck disable=SC2086 # the C flags, a word each
cc="$cc $(printf '%s\n' $cflags | grep -e '^-Wl,' | xargs)"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

work_folder "$work"
prefix=$work/prefix
cmake --install "$build" --config "${ODBC_INSTALLER_CONFIG-}" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

# A fixture beside the user's program, and for the cmake module the sources in subprojects/.
copy_fixture() { # copy_fixture FIXTURE: into $work/FIXTURE
  writable_copy "$here/meson/$1" "$here/consumer.c" "$work" && mv "$work/consumer.c" "$work/$1/"
}
copy_fixture installed
copy_fixture subproject
"$source/scripts/copy_sources.sh" "$source" "$work/subproject/subprojects/odbc_installer"

# route | fixture | kind | meson options (the paths are added below, whole)
rows="
pkg-config installed shared -Dmethod=pkg-config
cmake      installed shared -Dmethod=cmake"
# The cmake module's routes are Meson 1.0's (Debian 12) on, as the README says: with
# Meson 0.56 (Debian 11) the shared route's program does not need the shared library.
meson_version=$(meson --version)
if [ "$cxx_runtime" = ON ] && printf '%s\n' 1.0 "$meson_version" | sort -C -V; then
  rows="$rows
subproject subproject shared
subproject subproject static -Dstatic=true"
elif [ "$cxx_runtime" = ON ]; then
  echo "Meson $meson_version: the cmake module's routes are left out (they are checked from Meson 1.0 on)"
fi
# The last row is planted: it links the archive, labelled shared, and must be refused.
if [ "$static" = ON ]; then
  rows="$rows
pkg-config installed static -Dmethod=pkg-config -Dstatic=true
cmake      installed static -Dmethod=cmake -Dstatic=true
cmake      installed planted-shared -Dmethod=cmake -Dstatic=true"
fi
case $prefix in
  *[![:ascii:]]*)
    echo "Meson $meson_version: the pkg-config routes are left out: $prefix is not ASCII, and" \
      "Meson fails on the bytes pkg-config escapes there (an unhandled UnicodeDecodeError)"
    rows=$(grep -v '^pkg-config ' <<<"$rows") ;;
esac

# needs KIND PROGRAM: PROGRAM needs the shared library if KIND is shared, not if static.
needs() {
  local needed
  needed=$(readelf -dW "$2" | sed -n 's/.*(NEEDED).*Shared library: \[\(libodbc_installer[^]]*\)\]$/\1/p')
  case $1 in
    shared) [ -n "$needed" ] || { echo "the consumer does not need the shared library"; return 1; } ;;
    static) [ -z "$needed" ] || { echo "the consumer needs $needed"; return 1; } ;;
  esac
}

while read -r route fixture kind row_options; do
  [ -n "$route" ] || continue
  name=$route-$kind
  echo "== $name"
  read -r -a options <<<"$row_options"
  if [ "$fixture" = installed ]; then
    options+=(-Dodbc_installer_libdir="$prefix/$libdir")
  fi
  if ! CC=$cc CXX=$cxx CFLAGS=$cflags CXXFLAGS=$cxxflags \
       PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" \
       meson setup "$work/$name" "$work/$fixture" -Dcmake_prefix_path="$prefix" "${options[@]}" \
         >"$work/$name.log" 2>&1 ||
     ! ninja -C "$work/$name" >>"$work/$name.log" 2>&1; then
    cat "$work/$name.log"
    fail "$name: the Meson project did not build"
    continue
  fi
  # The cmake module must compile the library as C++17: GCC 10's and clang 14's default is older.
  if [ "$route" = subproject ] &&
     ! grep -Eq -- '"command": .* -std=c\+\+17 .* -c [^ ]*/installer/SQLValidDSN\.cpp"' \
         "$work/$name/compile_commands.json"; then
    fail "$name: the library is not compiled with -std=c++17"
  fi
  program=$work/$name/consumer
  if [ "$kind" = planted-shared ]; then
    said=$(needs shared "$program") && fail "$name: a consumer of the archive passes as a shared route's"
    echo "$name: refused: $said"
  else
    said=$(needs "$kind" "$program") || fail "$name: $said"
  fi
  env -u LD_LIBRARY_PATH "$program" || fail "$name: the consumer failed"
done <<<"$rows"

finish "every Meson route builds a consumer that runs"
