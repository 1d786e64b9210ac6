#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# manual_page_example.sh PAGE COMPILER INCLUDE_DIR LIBRARY WORK RUN [FLAG...]
# The program of PAGE's EXAMPLES section, as a reader copies it from the rendered page
# (the first .EX/.EE block, \e, \- and a lone \& undone, any other escape refused),
# built in WORK as C89, pedantic, warnings as errors, by COMPILER and FLAGs against
# INCLUDE_DIR and LIBRARY; with RUN "run" (not "no-run": a cross build without an
# emulator) run under $ODBC_INSTALLER_EMULATOR on names whose verdicts the rules give.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 6 - "PAGE COMPILER INCLUDE_DIR LIBRARY WORK RUN [FLAG...]" "$@"
page=$1 cc=$2 include_dir=$3 library=$4 work_dir=$5 run_it=$6
shift 6
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$work_dir"
read -ra run <<<"${ODBC_INSTALLER_EMULATOR:-}"

awk '/^\.SH / { in_examples = ($2 == "EXAMPLES") }
     in_examples && /^\.EX$/ && !done { copying = 1; next }
     copying && /^\.EE$/ { copying = 0; done = 1 }
     copying { print }' "$page" >"$work/raw.txt"
[ -s "$work/raw.txt" ] || { echo "$page: no .EX block in its EXAMPLES section"; exit 1; }
leftover=$(sed 's/\\e//g; s/\\-//g; /^\\&$/d' "$work/raw.txt" | grep -n '\\' || true)
[ -z "$leftover" ] || { echo "$page: the example holds escapes this check cannot undo:"; echo "$leftover"; exit 1; }
sed 's/^\\&$//; s/\\-/-/g; s/\\e/\\/g' "$work/raw.txt" >"$work/example.c"
grep -q 'SQLValidDSN(' "$work/example.c" || { echo "$page: the example does not call SQLValidDSN"; exit 1; }

if ! "$cc" "$@" -std=c89 -Wall -Wextra -Wpedantic -Werror -I "$include_dir" "$work/example.c" \
     "$library" "-Wl,-rpath,$(dirname "$library")" -o "$work/example"; then
  echo "the manual page's example, as $work/example.c:"
  cat -n "$work/example.c"
  echo "the manual page's example does not compile as C89 with warnings as errors"
  exit 1
fi
if [ "$run_it" != run ]; then
  finish "the manual page's example compiles as C89, pedantic, warnings as errors (not run: no emulator)"
fi

# expect STATUS OUTPUT NAME...: the verdict lines and exit status, from the
# rules: 1 to 32 bytes and none of the reserved characters.
expect() {
  local status=$1 expected=$2 got code=0
  shift 2
  got=$("${run[@]}" "$work/example" "$@") || code=$?
  [ "$got" = "$expected" ] || fail "example $*: printed '$got', expected '$expected'"
  [ "$code" -eq "$status" ] || fail "example $*: exit status $code, expected $status"
}
nl=$'\n'
expect 0 "acceptable" "Payroll 2026"
expect 0 "acceptable${nl}acceptable" "a" "exactly thirty-two bytes long..."
expect 1 "acceptable${nl}not acceptable" "Payroll 2026" "Sales;Europe"
expect 1 "not acceptable" "thirty-three bytes: one too many."
expect 1 "not acceptable${nl}acceptable" "" "x"
expect 1 "not acceptable" "back\\slash"
expect 0 "" # no names: nothing to refuse
finish "the manual page's example compiles as C89, pedantic, warnings as errors, and judges as the rules say"
