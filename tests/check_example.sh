#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_example.sh PROGRAM [EMULATOR...]
# Runs the example program on a table of arguments and checks each run's
# standard output, line for line, and its exit status.
set -u
program=$1
shift
run=("$@" "$program")
failed=0

# expect STATUS EXPECTED_OUTPUT ARG...
expect() {
  local status=$1 expected=$2 out got
  shift 2
  out=$("${run[@]}" "$@" 2>/dev/null)
  got=$?
  if [ "$got" -ne "$status" ] || [ "$out" != "$expected" ]; then
    echo "validate_dsn $(printf '%q ' "$@"): status $got, expected $status"
    echo "output:"; printf '%s\n' "$out"
    echo "expected:"; printf '%s\n' "$expected"
    failed=1
  fi
}

usage='usage: '"$program"' [--] NAME...
Judges each NAME as an ODBC data source name and prints one line per name.
Exit status: 0 all acceptable, 1 some not acceptable, 2 usage or output error.'

expect 0 '"Payroll 2026": acceptable'                      'Payroll 2026'
expect 1 '"Payroll 2026": acceptable
"Sales;Europe": not acceptable'                            'Payroll 2026' 'Sales;Europe'
expect 1 '"": not acceptable'                               ''
# Bytes outside printable ASCII come out escaped, so one name is one line
# and nothing reaches the terminal as a control sequence.
expect 0 '"Pay\nroll": acceptable'                          $'Pay\nroll'
expect 0 '"Pay\rroll": acceptable'                          $'Pay\rroll'
expect 0 '"\x1bc": acceptable'                              $'\x1bc'
expect 0 '"tab\there": acceptable'                          $'tab\there'
expect 0 '"caf\xc3\xa9": acceptable'                        $'caf\xc3\xa9'
expect 0 '"\x7f": acceptable'                               $'\x7f'
expect 0 '"say \"hi\"": acceptable'                         'say "hi"'
expect 1 '"back\\slash": not acceptable'                    'back\slash'
# Options: help on standard output, -- ends the options.
expect 0 "$usage"                                           -h
expect 0 "$usage"                                           --help
expect 0 '"--help": acceptable'                             -- --help
expect 0 '"-h": acceptable
"--": acceptable'                                           -- -h --
# Usage errors print nothing on standard output.
expect 2 ''
expect 2 ''                                                 --
expect 2 ''                                                 --bogus

# A failed write to standard output is an error, not a silent success.
if [ -w /dev/full ]; then
  "${run[@]}" 'Payroll 2026' >/dev/full 2>/dev/null
  got=$?
  [ "$got" -eq 2 ] || { echo "writing to /dev/full: status $got, expected 2"; failed=1; }
  err=$("${run[@]}" 'Payroll 2026' 2>&1 >/dev/full)
  [ -n "$err" ] || { echo "writing to /dev/full: nothing said on standard error"; failed=1; }
  "${run[@]}" --help >/dev/full 2>/dev/null
  got=$?
  [ "$got" -eq 2 ] || { echo "--help to /dev/full: status $got, expected 2"; failed=1; }
fi

[ "$failed" -eq 0 ] && echo "validate_dsn: every run gave the expected lines and status"
exit "$failed"
