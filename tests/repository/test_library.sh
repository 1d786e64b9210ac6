#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_library.sh SOURCE_DIR WORK_DIR C_COMPILER [FILE FAULT]
# The shared helpers fail where they must, as git's t0000-basic.sh tests its own:
# each row runs a small script on a copy of SOURCE_DIR's scripts/ and tests/lib/
# and requires its status and words. With FILE and FAULT, the sed script FAULT
# (stand_ins/) is applied to the copy's FILE first: a row must fail.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 5 "SOURCE_DIR WORK_DIR C_COMPILER [FILE FAULT]" "$@"
cc=$3
# The judge is the source's check.sh; the rows run the copy's.
# shellcheck source=tests/lib/check.sh
source "$1/tests/lib/check.sh"
work_folder "$2"
mkdir -p "$work/tree/tests" && writable_copy "$1/scripts" "$work/tree" &&
  writable_copy "$1/tests/lib" "$work/tree/tests" || exit 1
if [ $# -eq 5 ]; then
  sed -i -f "$5" "$work/tree/$4" || exit 1
  cmp -s "$work/tree/$4" "$1/$4" && { echo "the fault $5 changes nothing in $4"; exit 1; }
fi
lib=$work/tree/tests/lib

# run_row NAME STATUS TEXT COMMAND...: COMMAND exits with STATUS, saying TEXT if any.
run_row() {
  local name=$1 expected=$2 text=$3 output status
  shift 3
  output=$(TMPDIR=$work/missing LC_ALL=C.UTF-8 "$@" 2>&1)
  status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exit status $status, expected $expected: $output"
  [ -z "$text" ] || says "$text" "$output" || fail "$name: does not say '$text': $output"
}
# check BODY: BODY run as a check of its own, after set -u and check.sh, in $work.
check() { (cd "$work" && bash -c 'set -u; source "$1"; eval "$2"' check "$lib/check.sh" "$1"); }
# says_to TEXT OUTPUT: the exit status of says alone.
says_to() { check "says $(printf '%q %q' "$1" "$2")"; }
# refusal STATUS SAID [OPTION]: refuses.sh 1 "planted fault" on a stand-in: exit STATUS, SAID.
refusal() {
  local status=$1 said=$2
  shift 2
  bash "$lib/refuses.sh" "$@" 1 "planted fault" bash -c 'printf "%s\n" "$2"; exit "$1"' stand_in "$status" "$said"
}

# name | status | words said | command
run_row "finish, nothing failed" 0 "all good" check 'finish all good'
run_row "finish, one failure" 1 "1 failed" check 'fail "first"; finish all good'
run_row "finish, two failures" 1 "2 failed" check 'fail one; fail two; finish all good'
run_row "LC_ALL is C" 0 "LC_ALL=[C]" check 'echo "LC_ALL=[$LC_ALL]"'
run_row "says, one line" 0 "" says_to "has no rows" "the table has no rows"
run_row "says, a wrapped line" 0 "" says_to "has no rows" $'the table has\n  no rows'
run_row "says, other words" 1 "" says_to "has no rows" "the table has rows"
run_row "says, another order" 1 "" says_to "has no rows" "no rows it has"
run_row "refuses, status and words" 0 "refused, saying: planted fault" refusal 1 "a planted fault here"
run_row "refuses, words wrapped" 0 "refused, saying: planted fault" refusal 1 $'a planted\nfault'
run_row "refuses, another status" 1 "exited with 2, not 1" refusal 2 "a planted fault here"
run_row "refuses, a pass" 1 "exited with 0, not 1" refusal 0 "a planted fault here"
run_row "refuses, other words" 1 "does not say: planted fault" refusal 1 "some other failure"
run_row "refuses --line, a whole line" 0 "refused, saying: planted fault" refusal 1 "planted fault" --line
run_row "refuses --line, part of a line" 1 "does not say: planted fault" refusal 1 "a planted fault here" --line

# A failed check's work folder is kept, a passed one's removed, a scratch folder either way.
run_row "work_folder, failed" 1 "" check 'work_folder kept; touch "$work/log"; fail planted; finish'
[ -f "$work/kept/log" ] || fail "work_folder removed the folder of a failed check"
run_row "work_folder, passed" 0 "" check 'work_folder gone; touch "$work/log"; finish'
[ ! -e "$work/gone" ] || fail "work_folder left the folder of a passed check"
run_row "scratch_folder, failed" 1 "" check 'scratch_folder; touch "$work/log"; fail planted; finish'
run_row "scratch_folder, passed" 0 "" check 'scratch_folder; touch "$work/log"; finish'
left=$(find "$work" -mindepth 1 -maxdepth 1 -name 'scratch.*')
[ -z "$left" ] || fail "scratch_folder left its folder: $left"
run_row "work_folder, scratch_folder: TMPDIR" 0 "" check \
  'work_folder own && mktemp >/dev/null && [ "$TMPDIR" = "$PWD/own/.tmp" ] &&
   scratch_folder && mktemp -d >/dev/null && [ "$TMPDIR" = "$work/.tmp" ]'
[ ! -e "$work/missing" ] || fail "a check made the caller's TMPDIR"

mkdir -p "$work/read-only/tree/folder"
touch "$work/read-only/tree/folder/file"
chmod -R a-w "$work/read-only/tree"
run_row "writable_copy" 0 "" check 'mkdir copy && writable_copy read-only/tree copy'
chmod -R u+w "$work/read-only"
unwritable=$(find "$work/copy" ! -perm -u+w)
[ -n "$(find "$work/copy/tree/folder" -name file)" ] || fail "writable_copy copied nothing"
[ -z "$unwritable" ] || fail "writable_copy left these without their owner's write bit: $unwritable"

# opening.sh in a script of one or two arguments, stand_in in a maker of two faults.
opening=$work/tree/scripts/opening_stand_in.sh maker=$work/tree/tests/lib/maker_stand_in.sh
cat >"$opening" <<'EOF'
#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# opening_stand_in.sh FIRST [SECOND]
# Takes one or two arguments.
source "$(dirname "$0")/lib/opening.sh" 1 2 "FIRST [SECOND]" "$@"
[ "$1" != why ] || usage_error "no why"
echo "ran with $# arguments"
EOF
cat >"$maker" <<'EOF'
#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# maker_stand_in.sh FAULT WORK
# Makes a stand-in with the fault planted or plain.
source "$(dirname "$0")/check.sh"
stand_in plain planted -- "$@"
echo "made $fault"
EOF
header=$'opening_stand_in.sh FIRST [SECOND]\nTakes one or two arguments.'
usage="usage: $opening FIRST [SECOND]"
run_row "opening.sh, no argument" 2 "too few arguments $usage" bash "$opening"
run_row "opening.sh, one argument" 0 "ran with 1 arguments" bash "$opening" one
run_row "opening.sh, two arguments" 0 "ran with 2 arguments" bash "$opening" one two
run_row "opening.sh, three arguments" 2 "too many arguments $usage" bash "$opening" one two three
run_row "opening.sh, usage_error" 2 "no why $usage" bash "$opening" why
run_row "opening.sh, --help unwritten" 1 "" bash -c 'bash "$1" --help >/dev/full' run "$opening"
for option in -h --help; do
  [ "$(bash "$opening" "$option" 2>&1)" = "$header" ] ||
    fail "opening.sh, $option: does not print the header alone: $(bash "$opening" "$option" 2>&1)"
done
sed -i '/^source /i help_more() { echo "and more"; }' "$opening"
[ "$(bash "$opening" --help 2>&1)" = "$header"$'\nand more' ] ||
  fail "opening.sh, --help with help_more: does not print the header, then more: $(bash "$opening" --help 2>&1)"
run_row "stand_in, a fault" 0 "made planted" bash "$maker" planted "$work/made"
run_row "stand_in, no such fault" 2 "no fault named 'other'" bash "$maker" other "$work/made"
run_row "stand_in, one argument" 2 "usage: $maker FAULT WORK" bash "$maker" planted
[ "$(bash "$maker" -h 2>&1)" = $'maker_stand_in.sh FAULT WORK\nMakes a stand-in with the fault planted or plain.' ] ||
  fail "stand_in, -h: does not print the maker's header: $(bash "$maker" -h 2>&1)"

# symbols.sh on a fixture built without optimisation, so that every function stays.
cat >"$work/symbols.c" <<'EOF'
#include <string.h>
int counter = 1;
static int local_function(const char *s) { return (int)strlen(s); }
__attribute__((visibility("hidden"))) int hidden_function(void) { return 2; }
__attribute__((weak)) int weak_function(void) { return 3; }
int global_function(const char *s) { return local_function(s) + hidden_function() + weak_function(); }
EOF
# symbols_row TABLE FILE LINES: symbols.sh gives LINES, sorted, but for the compiler's
# own __ functions (i386's __x86.get_pc_thunk.*); a section, the target's choice
# (POWER's .opd, RISC-V's .sdata), must be a name ("named"), not readelf's number.
symbols_row() {
  local got
  got=$(bash "$lib/symbols.sh" "$1" "$work/$2" |
    awk '$5 !~ /^__/ { if ($4 ~ /^\./) $4 = "named"; print }' | sort) ||
    { fail "symbols.sh $1 $2 failed"; return; }
  [ "$got" = "$3" ] || fail "symbols.sh $1 $2 gave:
$got
expected:
$3"
}
if "$cc" -O0 -fPIC -c "$work/symbols.c" -o "$work/symbols.o" &&
   "$cc" -O0 -fPIC -shared "$work/symbols.o" -o "$work/libsymbols.so"; then
  symbols_row --dyn-syms libsymbols.so "FUNC GLOBAL DEFAULT named global_function
FUNC WEAK DEFAULT named weak_function
OBJECT GLOBAL DEFAULT named counter"
  symbols_row --syms symbols.o "FUNC GLOBAL DEFAULT named global_function
FUNC GLOBAL HIDDEN named hidden_function
FUNC WEAK DEFAULT named weak_function
OBJECT GLOBAL DEFAULT named counter"
else
  fail "$cc did not build the symbols fixture"
fi

finish "opening.sh, check.sh, refuses.sh and symbols.sh fail where they must, and pass where they must"
