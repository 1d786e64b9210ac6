#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# executable_scripts.sh SOURCE_DIR BUILD_DIR [--configure]
# Every test registered in BUILD_DIR runs a command that ctest can start:
# each command under SOURCE_DIR, and each check that tests/lib/refuses.sh
# runs, has its run bit (a script without it shows only as "Not Run" with
# "permission denied"). The commands are read from ctest itself
# (--show-only=json-v1, run in BUILD_DIR, since --test-dir needs CMake
# 3.20), so a test registered by any means is seen. With --configure,
# SOURCE_DIR is first configured into BUILD_DIR: a stand-in project.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 3 "SOURCE_DIR BUILD_DIR [--configure]" "$@"
source=$(cd "$1" && pwd) build=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
if [ "${3:-}" = --configure ]; then
  rm -rf "$build"
  cmake -S "$source" -B "$build" >/dev/null || { echo "the configure of $source failed"; exit 1; }
fi
# ctest writes Testing/Temporary/LastTest.log wherever it runs, -N and
# --show-only too, and this check runs inside a test run of BUILD_DIR,
# whose log the areas guard and the reader of a failure need whole: it
# runs on a copy of BUILD_DIR's CTestTestfile.cmake files instead, which
# name the tests and read the rest from BUILD_DIR.
scratch_folder
(cd "$build" && find . -name CTestTestfile.cmake -print0 | tar --null -T - -cf -) | tar -C "$work" -xf - ||
  { echo "could not copy the CTestTestfile.cmake files of $build"; exit 1; }
json=$(cd "$work" && ctest -C "${ODBC_INSTALLER_CONFIG-}" --show-only=json-v1) || { echo "ctest --show-only=json-v1 failed in $build"; exit 1; }

# Each test's command's words, then its name, as JSON strings undone (\",
# \\, \/ and \uXXXX, as UTF-8 bytes), a line each: "word WORD" (a word
# may be empty) and then "name NAME".
commands=$(awk '
  function utf8(code) {
    if (code < 128) return sprintf("%c", code)
    if (code < 2048) return sprintf("%c%c", 192 + int(code / 64), 128 + code % 64)
    return sprintf("%c%c%c", 224 + int(code / 4096), 128 + int(code / 64) % 64, 128 + code % 64)
  }
  function unquote(s,   out, c, i) {
    sub(/^[ \t]*"/, "", s); sub(/",?[ \t]*$/, "", s)
    out = ""
    for (i = 1; i <= length(s); i++) {
      c = substr(s, i, 1)
      if (c != "\\") { out = out c; continue }
      c = substr(s, ++i, 1)
      if (c == "u") { out = out utf8(hex(substr(s, i + 1, 4))); i += 4 }
      else out = out c
    }
    return out
  }
  function hex(s,   n, i) {
    n = 0
    for (i = 1; i <= 4; i++) n = n * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
    return n
  }
  /^      "command" : $/ { in_command = 1; words = ""; next }
  in_command && /^      \[$/ { next }
  in_command && /^      \],?$/ { in_command = 0; next }
  in_command { words = words "word " unquote($0) "\n"; next }
  /^      "name" : / && words != "" { printf "%sname %s\n", words, unquote(substr($0, index($0, ":") + 1)); words = "" }
' <<<"$json")

checked=0 words=()
while IFS= read -r line; do
  case $line in
    "word "*) words+=("${line#word }"); continue ;;
    "name "*) name=${line#name } ;;
    *) continue ;;
  esac
  programs=("${words[0]}")
  # refuses.sh [OPTION...] STATUS TEXT COMMAND ...: the check it runs too,
  # the third word after its options (--line).
  if [ "${words[0]##*/}" = refuses.sh ]; then
    first=1
    while [[ ${words[first]:-} == --* ]]; do first=$((first + 1)); done
    first=$((first + 2))
    [ -n "${words[first]:-}" ] && programs+=("${words[first]}")
  fi
  for program in "${programs[@]}"; do
    case $program in "$source"/*) ;; *) continue ;; esac
    checked=$((checked + 1))
    [ -x "$program" ] || fail "the test $name runs ${program#"$source"/}, which is not executable (chmod +x; git add --chmod=+x)"
  done
  words=()
done <<<"$commands"
[ "$checked" -gt 0 ] || { echo "no test of $build runs a command under $source"; exit 1; }
finish "the $checked commands under $source that the tests of $build run are executable"
