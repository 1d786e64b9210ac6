#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# example.sh PROGRAM [EMULATOR...]
# Runs the example program on a table of arguments, checking each run's output, line
# for line, and exit status; then that the quoted names it prints, compiled by the
# host's C compiler (CC, or cc) as string literals, give back the names' bytes.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 - "PROGRAM [EMULATOR...]" "$@"
program=$1
shift
run=("$@" "$program")
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

# expect STATUS EXPECTED_OUTPUT ARG...
expect() {
  local status=$1 expected=$2 out got
  shift 2
  out=$("${run[@]}" "$@" 2>/dev/null)
  got=$?
  if [ "$got" -ne "$status" ] || [ "$out" != "$expected" ]; then
    fail "validate_dsn $(printf '%q ' "$@"): status $got, expected $status"
    echo "output:"; printf '%s\n' "$out"
    echo "expected:"; printf '%s\n' "$expected"
  fi
}

usage='usage: '"$program"' [--] NAME...
       '"$program"' -h | --help
Judges each NAME as an ODBC data source name and prints one line per name.
Exit status: 0 all acceptable, 1 some not acceptable, 2 usage or output error.'

expect 0 '"Payroll 2026": acceptable'                      'Payroll 2026'
expect 1 '"Payroll 2026": acceptable
"Sales;Europe": not acceptable'                            'Payroll 2026' 'Sales;Europe'
expect 1 '"": not acceptable'                               ''
# Bytes outside printable ASCII come out escaped: one name a line, no control sequence.
expect 0 '"Pay\nroll": acceptable'                          $'Pay\nroll'
expect 0 '"Pay\rroll": acceptable'                          $'Pay\rroll'
expect 0 '"\033c": acceptable'                              $'\x1bc'
expect 0 '"tab\there": acceptable'                          $'tab\there'
expect 0 '"caf\303\251": acceptable'                        $'caf\xc3\xa9'
expect 0 '"\177": acceptable'                               $'\x7f'
expect 0 '"a\001b": acceptable'                             $'a\x01b'
expect 0 '"say \"hi\"": acceptable'                         'say "hi"'
expect 1 '"back\\slash": not acceptable'                    'back\slash'
# Options: help on standard output, -- ends the options.
expect 0 "$usage"                                           -h
expect 0 "$usage"                                           --help
expect 0 '"--help": acceptable'                             -- --help
expect 0 '"-h": acceptable
"--": acceptable'                                           -- -h --
# A lone - is a name, not an option, and options end at the first name.
expect 0 '"-": acceptable'                                  -
expect 0 '"-": acceptable
"-x": acceptable'                                           - -x
expect 2 ''
expect 2 ''                                                 --
expect 2 ''                                                 --bogus
err=$("${run[@]}" $'--bo\x1bgus' 2>&1 >/dev/null)
grep -qF 'unknown option "--bo\033gus"' <<<"$err" ||
  fail "an unknown option is not named in the error: $err"

# As a C string literal the quoted form gives back the name's bytes, digits after escapes too.
scratch_folder
for name in $'a\x01b' $'\x1b[31mred' $'caf\xc3\xa9' $'\x7f7' $'tab\t1\n2' 'say "hi" \ bye' $'\xff\xfe0'; do
  line=$("${run[@]}" -- "$name")
  literal=${line%: *}
  printf '#include <stdio.h>\nstatic const char s[] = %s;\nint main(void) { fwrite(s, 1, sizeof s - 1, stdout); return 0; }\n' \
    "$literal" >"$work/literal.c"
  if ! "${CC:-cc}" -w -o "$work/literal" "$work/literal.c" ||
     ! cmp -s <("$work/literal") <(printf '%s' "$name"); then
    fail "the quoted form $literal does not give back the bytes of $(printf '%q' "$name")"
  fi
done

if [ -w /dev/full ]; then
  "${run[@]}" 'Payroll 2026' >/dev/full 2>/dev/null
  got=$?
  [ "$got" -eq 2 ] || fail "writing to /dev/full: status $got, expected 2"
  err=$("${run[@]}" 'Payroll 2026' 2>&1 >/dev/full)
  grep -q 'cannot write standard output: No space left on device' <<<"$err" ||
    fail "writing to /dev/full: the error does not give its reason: $err"
  "${run[@]}" --help >/dev/full 2>/dev/null
  got=$?
  [ "$got" -eq 2 ] || fail "--help to /dev/full: status $got, expected 2"
fi

finish "validate_dsn: every run gave the expected lines and status"
