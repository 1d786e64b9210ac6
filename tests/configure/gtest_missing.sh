#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# gtest_missing.sh [--plant SED_FILE] SOURCE WORK [CMAKE_ARG...]
# Configures the project with its tests where find_package(GTest) finds
# nothing, as on a machine without libgtest-dev: the configure must stop
# with the one line that names the package and the way round it, and no
# other error. With --plant, it configures a copy of SOURCE whose
# tests/CMakeLists.txt the sed script in SED_FILE changed, a planted fault
# it must refuse.
set -u
plant=
if [ "${1:-}" = --plant ]; then
  plant=$2
  shift 2
fi
source=$1 work=$2
shift 2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

work_folder "$work"
[ -z "$plant" ] || planted_sources tests/CMakeLists.txt "$plant"
line="GoogleTest is missing (Debian package libgtest-dev); -DBUILD_TESTING=OFF builds the library without the tests"
# CMAKE_DISABLE_FIND_PACKAGE_GTest makes find_package(GTest) find nothing
# whatever the machine has installed.
if output=$(cmake -S "$source" -B "$work/build" -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON "$@" 2>&1); then
  fail "the configure without GoogleTest passed"
elif ! says "$line" "$output"; then
  printf '%s\n' "$output"
  fail "the configure without GoogleTest does not say: $line"
elif [ "$(grep -c '^CMake Error' <<<"$output")" -ne 1 ]; then
  printf '%s\n' "$output"
  fail "the configure without GoogleTest stops with other errors besides its line"
fi
finish "without GoogleTest, the configure stops with its one line"
