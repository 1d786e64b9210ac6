#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# in_chroot.sh RELEASE WHAT JOBS AREA... [-- LEFT_OUT...]
# One release's part of the releases leg, as root in its clean chroot, from the project's
# copy it lives in. WHAT `legs` runs the x86_64 and i686 legs as cmake/legs.txt says;
# `plain` the plain configure, build and ctest (warnings as errors, every tool required,
# static on), scripts/lib/areas.sh, then a parent project by add_subdirectory. JOBS:
# builds and tests at a time. It ends with a line of the tool versions.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 4 - "RELEASE legs|plain JOBS AREA... [-- LEFT_OUT...]" "$@"
release=$1 what=$2 jobs=$3
shift 3
cd "$(dirname "$0")/../.." || exit 1
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 HOME=/root
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

versions() {
  local gxx cmake gtest tidy cppcheck
  gxx=$(g++ -dumpfullversion 2>/dev/null || echo none)
  cmake=$(cmake --version 2>/dev/null | sed -n '1s/^cmake version //p')
  gtest=$(dpkg-query -W -f='${Version}' libgtest-dev 2>/dev/null || echo none)
  tidy=$(clang-tidy --version 2>/dev/null | sed -n 's/.*LLVM version \([0-9.]*\).*/\1/p')
  cppcheck=$(cppcheck --version 2>/dev/null | sed -n 's/^Cppcheck //p')
  echo "== $release versions: g++ $gxx, cmake ${cmake:-none}, gtest $gtest," \
    "clang-tidy ${tidy:-none}, cppcheck ${cppcheck:-none}"
}

step() { # step NAME COMMAND...
  local name=$1
  shift
  echo "== $release: $name"
  "$@" || { echo "== $release: $name failed"; return 1; }
}

# The plain build is in /tmp/b: a path that short moves the breaks of CMake's
# wrapped messages, whose words the tests must find wherever the breaks fall,
# with Debian 11's CMake too. A test names another in ODBC_INSTALLER_PLAIN_BUILD.
plain() {
  local build=${ODBC_INSTALLER_PLAIN_BUILD:-/tmp/b} parent=build/parent
  step configure cmake -S . -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DODBC_INSTALLER_REQUIRE_TOOLS=ON -DODBC_INSTALLER_STATIC=ON || return 1
  step build cmake --build "$build" || return 1
  step test sh -c "cd '$build' && ctest --output-on-failure" || return 1
  # ctest passes on finding no test, as where the project takes itself for a subproject.
  step "the tests run are the leg's" bash scripts/lib/areas.sh "$build" "$@" || return 1
  step "parent project: configure" cmake -S tests/consumers/subproject -B "$parent" \
    -DPARENT_LIBRARY_SOURCE="$PWD" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON || return 1
  step "parent project: build" cmake --build "$parent" || return 1
  step "parent project: run" "$parent/app"
}

# run_legs LEG...: the legs' packages installed, then each leg run as the runner runs it.
run_legs() {
  local leg packages
  # shellcheck source=scripts/lib/legs.sh
  source scripts/lib/legs.sh
  # shellcheck source=scripts/lib/packages.sh
  source scripts/lib/packages.sh
  step "the table of legs" legs_read || return 1
  mapfile -t packages < <(legs_packages "$@")
  step "the legs' packages" install_missing "${packages[@]}" || return 1
  for leg in "$@"; do
    step "leg $leg" leg_workflows "$leg" || return 1
  done
}

case $what in
  legs) run_legs x86_64 i686 ;;
  plain) plain "$@" ;;
  *) usage_error "no run named '$what'" ;;
esac
status=$?
versions
exit "$status"
