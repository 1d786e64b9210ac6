#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# readme_blocks.sh SOURCE_DIR WORK_DIR [FAULT]
# The blocks of the users' documents, README.md and then docs/using.md,
# run in order as a newcomer copies them, on this machine: a block marked
# <!-- run: sources --> runs in a writable copy of the sources
# (scripts/copy_sources.sh), one marked <!-- run: program --> in the
# folder of the user's program, and one marked <!-- file: NAME --> is
# saved there as NAME, where it stands in its document, so that a file
# saved again replaces the first; one marked <!-- output: sources --> or
# <!-- output: program --> is a terminal's transcript, each `$ COMMAND`
# line followed by what it prints, and COMMAND, run in that folder, must
# print those lines. A mark stands on the line before its block, and a
# block is closed before the next one opens. They run in
# one shell, stopping at the first command that fails, with $HOME a fresh
# folder and TMPDIR in WORK_DIR, so nothing is written outside it, and
# $sources the copy of the sources, as docs/using.md names it. A block
# that runs Meson, or saves a meson.build, is left out, saying so, without
# Meson 1.0 or later and ninja; a `man` line without man installed too.
# Then every program the blocks built (app, app-static) must print what
# the README shows `./app` printing (run with the library's folder in
# LD_LIBRARY_PATH: the blocks run each as the documents say), each app
# needing the shared library and each app-static not, by readelf's list
# of what it needs; and the manual page's example program,
# taken from the page as a reader copies it, is built and run by the
# page's lines for a library installed outside /usr, against the same
# install. FAULT, a sed expression or a file of sed commands
# (stand_ins/readme_blocks_*.sed), is applied to the copies of both
# documents first, and must change one: a planted fault the check must
# refuse.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 3 "SOURCE_DIR WORK_DIR [FAULT]" "$@"
source=$(cd "$1" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$2"
work=$(cd "$work" && pwd)
sources=$work/sources program=$work/program
# The README's $(pkg-config ...) lines, as every such line does, split
# pkg-config's words at blanks and keep the backslash it writes before a
# blank or a non-ASCII byte of a path: the newcomer's home is a plain
# path, even where this build folder's is not (docs/using.md says so).
home=$work/home
case $home in
  *[![:alnum:]/._+-]*)
    home=$(mktemp -d /tmp/odbc-installer-readme.XXXXXX) || exit 1
    trap 'status=$?; rm -rf "$home"; (exit "$status"); remove_work' EXIT
    ;;
esac
mkdir -p "$home" "$work/tmp" "$program"
"$source/scripts/copy_sources.sh" "$source" "$sources" || exit 1
documents=(README.md docs/using.md)
if [ $# -ge 3 ]; then
  changed=
  plant=(-e "$3")
  [ ! -f "$3" ] || plant=(-f "$3")
  for document in "${documents[@]}"; do
    sed -i "${plant[@]}" "$sources/$document" || exit 1
    cmp -s "$sources/$document" "$source/$document" || changed=yes
  done
  [ -n "$changed" ] || { echo "the fault '$3' changes nothing in ${documents[*]}"; exit 1; }
fi

meson_left_out=
if ! command -v meson >/dev/null 2>&1; then
  meson_left_out="meson is missing (Debian package meson)"
elif ! command -v ninja >/dev/null 2>&1; then
  meson_left_out="ninja is missing (Debian package ninja-build)"
elif ! printf '%s\n' 1.0 "$(meson --version)" | sort -C -V; then
  meson_left_out="Meson $(meson --version) is older than 1.0, which docs/using.md describes"
fi
have_man=yes
command -v man >/dev/null 2>&1 || have_man=

# The blocks as one script: each block's lines, after the line that says
# where it runs; a file block as a here-document, and each command of a
# transcript as a call of shows, with the lines shown as its input.
script=$work/blocks.sh
{
  printf 'sources=%q program=%q\n' "$sources" "$program"
  echo "trap 'echo \"\$document, the block at line \$block: failed: \$BASH_COMMAND\" >&2; exit 1' ERR"
  echo "set -eE -o pipefail"
  # shows COMMAND: what COMMAND prints, standard error too, as a terminal
  # shows both, is standard input's lines. Its status is not shown, so not
  # checked (validate_dsn exits 1 on a name it refuses).
  cat <<'SHOWS'
shows() {
  local shown printed status=0
  shown=$(cat)
  printed=$(trap - ERR; eval "$1" 2>&1) || status=$?
  [ "$printed" = "$shown" ] || {
    printf '%s\n' "$document, the block at line $block: \$ $1 prints (status $status):" "$printed" \
      "not what the block shows:" "$shown" >&2
    exit 1
  }
}
SHOWS
} >"$script"
blocks=0 shown_app=''
# end_command: ends the command of a transcript that the script is given.
end_command() {
  [ -z "$command" ] || echo "README_BLOCK_END" >>"$script"
  command=''
}
for document in "${documents[@]}"; do
  file=$sources/$document
  echo "document=$document" >>"$script"
  number=0 mark='' mark_line=0 in_block='' command=''
  while IFS= read -r line; do
    number=$((number + 1))
    if [ -n "$in_block" ]; then
      if [ "$line" = '```' ]; then
        in_block=
        [ -z "$skip" ] || continue
        case $kind in
          file:*) echo "README_BLOCK_END" >>"$script" ;;
          output:*)
            [ -n "$command" ] || fail "$document line $block_line: the transcript shows no \$ line"
            end_command ;;
        esac
        continue
      fi
      # A fence that opens a block, or a mark, inside a block: the block
      # lost its closing fence and would take in the prose and blocks after
      # it, up to the next closing one.
      case $line in
        '```'?* | '<!-- run: '*' -->' | '<!-- file: '*' -->' | '<!-- output: '*' -->')
          fail "$document line $block_line: the block is not closed before line $number" ;;
      esac
      [ -z "$skip" ] || continue
      case $kind in
        output:*)
          case $line in
            '$ '*)
              end_command
              command=${line#\$ }
              printf 'shows %q <<'"'README_BLOCK_END'"'\n' "$command" >>"$script"
              continue ;;
          esac
          [ -n "$command" ] || continue
          [ "$command" != ./app ] || [ -n "$shown_app" ] || shown_app=$line ;;
      esac
      case $line in
        man\ * | *=*\ man\ *)
          if [ -z "$have_man" ]; then
            printf 'echo %q\n' "$document line $number left out, man is not installed: $line" >>"$script"
            continue
          fi ;;
      esac
      printf '%s\n' "$line" >>"$script"
      continue
    fi
    case $line in
      '<!-- run: sources -->' | '<!-- run: program -->' | '<!-- file: '*' -->' | \
        '<!-- output: sources -->' | '<!-- output: program -->')
        # A mark after a mark: the first names no block.
        [ -z "$mark" ] || fail "$document line $mark_line: no block follows the mark"
        mark=${line#<!-- } mark=${mark% -->} mark=${mark/: /:} mark_line=$number
        continue ;;
      '```'*)
        in_block=yes skip='' kind='' block_line=$number
        if [ -z "$mark" ]; then skip=yes; continue; fi
        [ "$mark_line" -eq $((number - 1)) ] ||
          { fail "$document line $mark_line: the mark is not on the line before its block"; }
        blocks=$((blocks + 1)) kind=$mark
        # A block of Meson's: one that saves a meson.build or names meson.
        block_text=$(sed -n "$((number + 1)),/^\`\`\`\$/p" "$file")
        if [ -n "$meson_left_out" ] &&
           { [ "$mark" = file:meson.build ] || grep -qw meson <<<"$block_text"; }; then
          printf 'echo %q\n' "$document line $number left out: $meson_left_out" >>"$script"
          skip=yes mark=
          continue
        fi
        case $mark in
          *:sources) printf 'block=%s; cd "$sources"\n' "$number" >>"$script" ;;
          *:program) printf 'block=%s; cd "$program"\n' "$number" >>"$script" ;;
          file:*) printf "block=%s; cd \"\$program\"; cat >%q <<'README_BLOCK_END'\n" "$number" "${mark#file:}" >>"$script" ;;
        esac
        mark=
        continue ;;
    esac
    [ -z "$mark" ] || [ -z "$line" ] || fail "$document line $mark_line: no block follows the mark"
  done <"$file"
  [ -z "$in_block" ] || fail "$document: a block is not closed"
  [ -z "$mark" ] || fail "$document line $mark_line: no block follows the mark"
done
[ "$blocks" -gt 0 ] || { echo "${documents[*]} mark no block to run"; exit 1; }
[ -n "$shown_app" ] || fail "README.md shows no output of ./app, which every app and app-static must print"
[ "$failures" -eq 0 ] || finish

# A newcomer's shell: a fresh home, nothing found where it was not said.
run_blocks() {
  env -u PKG_CONFIG_PATH -u CMAKE_PREFIX_PATH -u LD_LIBRARY_PATH -u MANPATH \
    HOME="$home" TMPDIR="$work/tmp" bash "$@"
}
echo "== the $blocks marked blocks of ${documents[*]}, in order ($script)"
run_blocks "$script" || { echo "the blocks stop there"; exit 1; }

# The programs the blocks built, each held to the README's line, and to
# the libraries its dynamic section names: none of this library's in a
# static program, whose archive may otherwise give way to the .so beside it.
line=$shown_app
found=0
while IFS= read -r built; do
  found=$((found + 1))
  name=${built#"$program"/}
  got=$(LD_LIBRARY_PATH="$home/.local/lib" "$built") || fail "$name exited with status $?"
  [ "$got" = "$line" ] || fail "$name printed '$got', not '$line'"
  dynamic=$(readelf -dW "$built" 2>&1) || { fail "readelf cannot read $name: $dynamic"; continue; }
  needed=$(grep '(NEEDED)' <<<"$dynamic" | grep -o '\[libodbc_installer[^]]*\]' | xargs)
  case ${built##*/} in
    app) [[ $needed =~ ^\[libodbc_installer\.so\.[0-9]+\]$ ]] ||
      fail "$name does not need the shared library alone: it needs '$needed'" ;;
    app-static) [ -z "$needed" ] || fail "$name, a static link, needs the shared library: $needed" ;;
  esac
done < <(find "$program" -type f \( -name app -o -name app-static \) -perm -u+x | sort)
[ "$found" -gt 0 ] || fail "the blocks built no program app or app-static"

# The manual page's example, against the same install: its program, the
# first block of its EXAMPLES section, and the lines of the block that
# builds it where the library is not under /usr, the one that names
# PKG_CONFIG_PATH.
page=$sources/man/SQLValidDSN.3
mkdir -p "$work/manual"
awk '/^\.SH / { in_examples = ($2 == "EXAMPLES") }
     in_examples && /^\.EX$/ { blocks++; inside = 1; next }
     in_examples && /^\.EE$/ { inside = 0; next }
     inside && blocks == 1 { print }' "$page" | sed 's/^\\&$//; s/\\-/-/g; s/\\e/\\/g' >"$work/manual/example.c"
awk '/^\.SH / { in_examples = ($2 == "EXAMPLES") }
     in_examples && /^\.EX$/ { block = 1; lines = ""; next }
     in_examples && /^\.EE$/ { if (lines ~ /PKG_CONFIG_PATH/) { printf "%s", lines; exit } block = 0; next }
     block && /^\.B / { sub(/^\.B /, ""); gsub(/^"|"$/, ""); lines = lines $0 "\n" }' "$page" |
  sed 's/\\-/-/g; s/\\e/\\/g' >"$work/manual/build.sh"
if ! grep -q 'SQLValidDSN(' "$work/manual/example.c"; then
  fail "$page: no example program in its EXAMPLES section"
elif ! grep -q 'PKG_CONFIG_PATH' "$work/manual/build.sh"; then
  fail "$page: no lines that build the example where the library is not under /usr"
else
  echo "== the manual page's lines for a library outside /usr:"
  cat "$work/manual/build.sh"
  if ! (cd "$work/manual" && run_blocks -e build.sh); then
    fail "the manual page's lines do not build its example against the README's install"
  else
    got=$(cd "$work/manual" && ./a.out "Payroll 2026" "Sales;Europe")
    status=$?
    [ "$got" = $'acceptable\nnot acceptable' ] && [ "$status" -eq 1 ] ||
      fail "the manual page's example printed '$got' and exited $status, not two verdicts and 1"
  fi
fi
finish "the $blocks marked blocks of ${documents[*]} run in order, the $found programs they build run as they should, and the manual page's example builds against their install"
