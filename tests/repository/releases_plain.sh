#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# releases_plain.sh SOURCE_DIR WORK_DIR
# The releases leg's plain build (scripts/releases/in_chroot.sh RELEASE plain) must fail
# where ctest ran no test (ctest passes on finding none, as in a project taking itself for a
# subproject): on a stand-in of no tests, at the check of the tests run, before the parent.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "SOURCE_DIR WORK_DIR" "$@"
source=$1
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$2"

tables_copy "$source" "$work/tree" || exit 1
printf '%s\n' 'cmake_minimum_required(VERSION 3.18)' 'project(stand_in NONE)' 'enable_testing()' \
  >"$work/tree/CMakeLists.txt"
out=$(ODBC_INSTALLER_PLAIN_BUILD=$work/b bash "$work/tree/scripts/releases/in_chroot.sh" stand-in plain 1 \
  verdicts -- repository 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  fail "the plain build passed on a project of no tests"
elif ! says "== stand-in: the tests run are the leg's failed" "$out"; then
  fail "the plain build failed, but not at the check of the tests run:"
  printf '%s\n' "$out" | tail -n 20
elif says "parent project" "$out"; then
  fail "the plain build went on to the parent project after the check failed"
fi
finish "the releases leg's plain build fails when ctest ran no test, at the check of the tests run"
