#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# nocheck_deps.sh INSTALLED
# The packages that the debian leg's nocheck chroot held once the build
# dependencies of the nocheck profile were installed in it, as INSTALLED
# lists them (dpkg-query -W -f='${Package} ${db:Status-Status}\n': a
# package and its state a line; dpkg-query lists every package dpkg has
# any of, in whatever state, and leaves out only those not installed at
# all). The profile leaves GoogleTest out, so neither googletest nor
# libgtest-dev is listed, in any state; and the build dependencies the
# profile keeps, debhelper and cmake, are installed, so that a list taken
# before they went in, or of some other system, passes nothing.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 1 INSTALLED "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
installed=$1
[ -f "$installed" ] || { echo "$installed: no such file: the nocheck chroot's packages were not recorded"; exit 1; }

# states PACKAGE: PACKAGE's states in INSTALLED, a line each (one for each
# architecture it is listed for).
states() { awk -v package="$1" '$1 == package { print $2 }' "$installed"; }

for package in debhelper cmake; do
  grep -qx installed <<<"$(states "$package")" ||
    fail "$installed lists no installed $package: is it the nocheck chroot's, after its build dependencies?"
done
for package in googletest libgtest-dev; do
  state=$(states "$package" | head -n 1)
  [ -z "$state" ] || fail "the build dependencies of the nocheck profile include $package ($state)"
done

finish "the build dependencies of the nocheck profile leave GoogleTest out"
