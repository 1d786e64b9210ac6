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
set -u
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../../scripts/print_header.sh" "$0" ;;
esac
[ "$#" -eq 2 ] || { echo "usage: $0 FAULT WORK" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$here/../lib/check.sh"
fault=$1
case $fault in
  plain | libgtest_dev | googletest | before_deps) ;;
  *) echo "$0: no fault named '$fault'" >&2; exit 2 ;;
esac
work_folder "$2"

{
  echo "base-files installed"
  [ "$fault" = before_deps ] || echo "cmake installed"
  echo "debhelper installed"
  echo "dpkg installed"
  case $fault in
    libgtest_dev) echo "libgtest-dev installed" ;;
    googletest) echo "googletest unpacked" ;;
  esac
} >"$work/installed.txt"

"$here/nocheck_deps.sh" "$work/installed.txt"
