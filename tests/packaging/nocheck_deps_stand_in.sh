#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# nocheck_deps_stand_in.sh FAULT WORK
# Writes, in the work folder WORK, a stand-in of the debian leg's record
# of the packages its nocheck chroot held (a few lines of dpkg-query's, as
# the leg asks for them), plants FAULT in it, and runs nocheck_deps.sh on
# it:
#   plain         nothing planted: the check must pass
#   libgtest_dev  libgtest-dev is installed
#   googletest    googletest is unpacked, not yet configured
#   before_deps   the list was taken before the build dependencies went
#                 in: no cmake
#   cmake_not_installed
#                 cmake is listed, but not-installed, a word that holds
#                 "installed"
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
stand_in plain libgtest_dev googletest before_deps cmake_not_installed -- "$@"

{
  echo "base-files installed"
  case $fault in
    before_deps) ;;
    cmake_not_installed) echo "cmake not-installed" ;;
    *) echo "cmake installed" ;;
  esac
  echo "debhelper installed"
  echo "dpkg installed"
  case $fault in
    libgtest_dev) echo "libgtest-dev installed" ;;
    googletest) echo "googletest unpacked" ;;
  esac
} >"$work/installed.txt"

"$here/nocheck_deps.sh" "$work/installed.txt"
