#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# configure.sh [--plant SED_FILE] SOURCE WORK GENERATORS [CMAKE_ARG...]
# Configures the project at top level in ways that decide which targets it
# has, and checks what the build then makes:
# - BUILD_SHARED_LIBS=OFF with ODBC_INSTALLER_STATIC=ON, with each of the
#   generators named in GENERATORS (a list separated by semicolons): one
#   target for the one libodbc_installer.a, which builds, installed with
#   one static target in the CMake package, which a consumer links by the
#   name odbc_installer::odbc_installer_static as well;
# - a build configured with its tests, then again with BUILD_TESTING=OFF:
#   the second configure wins, and the build makes no test program;
# - CMAKE_COMPILE_WARNING_AS_ERROR=ON: -Werror on the library's compile
#   line, whichever CMake;
# - a header that has lost one of its three version macros: the configure
#   stops, naming it.
# With --plant, it configures a copy of SOURCE whose top-level
# CMakeLists.txt the sed script in SED_FILE changed, a planted fault it
# must refuse.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 - "[--plant SED_FILE] SOURCE WORK GENERATORS [CMAKE_ARG...]" "$@"
plant=
if [ "${1:-}" = --plant ]; then
  plant=$2
  shift 2
fi
source=$1 work=$2 generators=$3
shift 3
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

work_folder "$work"
[ -z "$plant" ] || planted_sources CMakeLists.txt "$plant"
# run LOG COMMAND...: COMMAND's output goes to LOG, shown if it fails.
run() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { cat "$log"; fail "$row: failed: $*"; return 1; }
}

IFS=';' read -r -a generators <<<"$generators"
for generator in "${generators[@]}"; do
  row="static alone, $generator"
  echo "== $row"
  build=$work/static-${generator// /_}
  prefix=$build-prefix
  log=$build.log
  # CMake's file API lists the targets and the files each makes.
  mkdir -p "$build/.cmake/api/v1/query"
  touch "$build/.cmake/api/v1/query/codemodel-v2"
  run "$log" cmake -G "$generator" -S "$source" -B "$build" -DBUILD_SHARED_LIBS=OFF \
    -DODBC_INSTALLER_STATIC=ON -DBUILD_TESTING=OFF -DODBC_INSTALLER_BUILD_EXAMPLES=OFF "$@" &&
    run "$log" cmake --build "$build" &&
    run "$log" cmake --install "$build" --prefix "$prefix" || continue
  makers=$(grep -lE '"path" *: *"([^"]*/)?libodbc_installer\.a"' "$build"/.cmake/api/v1/reply/target-*.json |
    sed 's|.*/target-\([^-]*\)-.*|\1|' | sort | xargs)
  [ "$makers" = odbc_installer ] || fail "$row: the targets that make libodbc_installer.a: '$makers', expected odbc_installer"
  installed=$(cd "$prefix" && find . -name 'libodbc_installer*' | sort | xargs)
  [ "$installed" = "$(cd "$prefix" && find . -name libodbc_installer.a)" ] ||
    fail "$row: installed $installed, expected libodbc_installer.a alone"
  imported=$(cat "$prefix"/lib*/cmake/odbc_installer/odbc_installerTargets.cmake | grep -c 'STATIC IMPORTED')
  [ "$imported" -eq 1 ] || fail "$row: the CMake package has $imported static targets, expected one"
  # The package's folder given outright: a cross toolchain's find root
  # would keep a search away from the prefix.
  package=$(dirname "$(find "$prefix" -name odbc_installerConfig.cmake)")
  for target in odbc_installer odbc_installer_static; do
    run "$log" cmake -S "$source/tests/consumers/find_package" -B "$build-$target" \
      -DWANTED_TARGET=odbc_installer::$target -Dodbc_installer_DIR="$package" "$@" &&
      run "$log" cmake --build "$build-$target" ||
      fail "$row: a consumer of odbc_installer::$target did not build"
  done
done

row="reconfigured with BUILD_TESTING=OFF"
echo "== $row"
build=$work/reconfigured
log=$build.log
if run "$log" cmake -S "$source" -B "$build" -DODBC_INSTALLER_BUILD_EXAMPLES=OFF "$@" &&
   run "$log" cmake -S "$source" -B "$build" -DBUILD_TESTING=OFF &&
   run "$log" cmake --build "$build"; then
  programs=$(find "$build" -type f \( -name '*_test' -o -name c_consumer -o -name 'libexports_stand_in_*' \) |
    sed "s|^$build/||" | sort | xargs)
  [ -z "$programs" ] || fail "$row: the build made test programs: $programs"
fi

row="warnings as errors"
echo "== $row"
# CMake turns CMAKE_COMPILE_WARNING_AS_ERROR into -Werror from 3.24 on; below
# that the project adds it to its own targets, so the switch works on
# every CMake the project supports (Debian 11 has 3.18).
build=$work/warnings
log=$build.log
if run "$log" cmake -S "$source" -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
     -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=OFF -DODBC_INSTALLER_BUILD_EXAMPLES=OFF "$@"; then
  grep '"command"' "$build/compile_commands.json" | grep -F 'installer/SQLValidDSN.cpp' | grep -q -- ' -Werror ' ||
    fail "$row: the library's compile line lacks -Werror under CMake $(cmake --version | sed -n '1s/.* //p')"
fi

# The version is read from the header's three macros: a header without one
# of them must stop the configure, not give a version of two parts.
for part in MAJOR MINOR PATCH; do
  row="no ODBC_INSTALLER_VERSION_$part"
  echo "== $row"
  copy=$work/no-$part
  "$source/scripts/copy_sources.sh" "$source" "$copy"
  sed -i "/^#define ODBC_INSTALLER_VERSION_$part /d" "$copy/include/odbc_installer.h"
  if out=$(cmake -S "$copy" -B "$copy/build" -DBUILD_TESTING=OFF "$@" 2>&1); then
    fail "$row: the configure passed: $(grep -m1 'odbc_installer' <<<"$out")"
  elif ! says "defines no ODBC_INSTALLER_VERSION_$part" "$out"; then
    fail "$row: the configure failed for another reason: $out"
  fi
done

finish "one static target for one archive; BUILD_TESTING=OFF on a second configure builds no test program;" \
  "warnings as errors on the library's compile line; a header without a version macro refused"
