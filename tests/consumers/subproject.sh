#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# subproject.sh SOURCE WORK [CMAKE_ARG...]
# Builds tests/consumers/subproject, a user's project taking the library in by
# add_subdirectory and by FetchContent, BUILD_TESTING on: the library brings no CTest
# dashboard, test or example program, or cache entry but its options; the parent
# installs its program alone, keeps its own BUILD_TESTING default, and judges right.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "SOURCE WORK [CMAKE_ARG...]" "$@"
source=$1 work=$2
shift 2
parent=$source/tests/consumers/subproject
read -ra run <<<"${ODBC_INSTALLER_EMULATOR:-}"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

# The cache entries a parent may see: the options that mean something in a subproject.
subproject_options='ODBC_INSTALLER_HARDENING ODBC_INSTALLER_INSTALL'

work_folder "$work"
configure() { # configure BUILD_DIR CMAKE_ARG...
  local build=$1
  shift
  cmake -S "$parent" -B "$build" -DPARENT_LIBRARY_SOURCE="$source" "$@" >"$build.log" 2>&1 ||
    { cat "$build.log"; fail "$build: configure failed"; return 1; }
}

for use in subdirectory fetchcontent; do
  build=$work/$use
  mkdir -p "$work"
  echo "== $use"
  configure "$build" -DPARENT_USE=$use -DBUILD_TESTING=ON "$@" || continue
  cmake --build "$build" >"$build.build.log" 2>&1 ||
    { cat "$build.build.log"; fail "$use: build failed"; continue; }

  # The targets' names, whole, from `... NAME` (Makefiles) or `NAME: RULE` (Ninja); object
  # files' paths, listed too, may hold any word: a name is never looked for inside another.
  targets=$(cmake --build "$build" --target help |
    sed -n -e 's/^\.\.\. \([^ ]*\).*/\1/p' -e 's/^\([^ :]*\): [^ ]*$/\1/p' | sed 's|.*/||')
  grep -qx app <<<"$targets" || fail "$use: no target app among the parent's targets: ${targets//$'\n'/ }"
  unwanted=$(grep -Ex '(Continuous|Experimental|Nightly)[[:alpha:]]*|SQLValidDSN_test|allocation_test|c_consumer|validate_dsn' <<<"$targets" | sort -u)
  [ -z "$unwanted" ] || fail "$use: the parent's build has targets of the library's:" $unwanted
  dart=$(find "$build" -name DartConfiguration.tcl)
  [ -z "$dart" ] || fail "$use: the library wrote $dart"

  # An untyped entry is the caller's (from its command line: cross.cmake's triplet, say).
  entries=$(sed -n -e '/^[[:upper:]_]*:UNINITIALIZED=/d' -e 's/^\(ODBC_INSTALLER_[[:upper:]_]*\):.*/\1/p' \
    "$build/CMakeCache.txt" | sort | xargs)
  [ "$entries" = "$subproject_options" ] ||
    fail "$use: the parent's cache has '$entries', expected '$subproject_options'"
  ctest_entries=$(grep -Eo '^(DART_TESTING_TIMEOUT|MEMORYCHECK_COMMAND|SITE|BUILDNAME|COVERAGE_COMMAND|CTEST_[[:upper:]_]*):' "$build/CMakeCache.txt" | xargs)
  [ -z "$ctest_entries" ] || fail "$use: CTest's entries reached the parent's cache: $ctest_entries"

  cmake --install "$build" --prefix "$work/$use-prefix" >/dev/null || fail "$use: install failed"
  installed=$(cd "$work/$use-prefix" && find . -type f | sort | xargs)
  [ "$installed" = ./bin/app ] || fail "$use: the parent's install has '$installed', expected ./bin/app alone"

  "${run[@]}" "$build/app" || fail "$use: the parent's program got wrong verdicts"
done

echo "== a parent whose BUILD_TESTING is its own"
configure "$work/own-default" "$@" &&
  { [ "$(cat "$work/own-default/parent_build_testing.txt")" = OFF ] ||
      fail "the parent's option(BUILD_TESTING ... OFF) gave $(cat "$work/own-default/parent_build_testing.txt")"; }

echo "== a parent that turns ODBC_INSTALLER_INSTALL on"
if configure "$work/install-on" -DODBC_INSTALLER_INSTALL=ON "$@" &&
   cmake --build "$work/install-on" >/dev/null &&
   cmake --install "$work/install-on" --prefix "$work/install-on-prefix" >/dev/null; then
  [ -f "$work/install-on-prefix/include/odbc_installer.h" ] ||
    fail "ODBC_INSTALLER_INSTALL=ON in a parent installs no header"
else
  fail "the parent with ODBC_INSTALLER_INSTALL=ON did not build and install"
fi

finish "as a subproject the library adds its target alone, and the parent's program works"
