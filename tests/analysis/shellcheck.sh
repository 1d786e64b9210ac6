#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/analysis/shellcheck.sh SHELLCHECK SOURCE_DIR
# Runs SHELLCHECK over every shell file below SOURCE_DIR, at severity
# warning and above, following the files each one sources; any finding
# fails, and is printed. A shell file is one whose first line is a #!
# that runs sh, bash, dash or ksh, itself or through env, whatever the
# file's name (.ci/run, debian/tests/*), one whose name ends in .sh, or
# one that names its shell to shellcheck by a `# shellcheck shell=`
# directive (the sourced helpers). Version control and build folders are left out: build/,
# debhelper's obj-*/, and any other folder that holds a CMakeCache.txt,
# whatever its name. So are the planted faults of tests/analysis/stand_ins/,
# which must fail: the refusals run this check on that folder alone.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "SHELLCHECK SOURCE_DIR" "$@"
shellcheck=$1
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
source=$(cd "$2" && pwd) || exit 1

# is_shell FILE: FILE is a shell file, as the header says.
is_shell() {
  local file=$1 first words shell
  case $file in
    *.sh) return 0 ;;
  esac
  IFS= read -r first <"$file" 2>/dev/null
  if [[ ${first:-} == '#!'* ]]; then
    read -ra words <<<"${first#'#!'}"
    shell=${words[0]:-}
    # env runs the first word after its options and assignments
    # (#!/usr/bin/env -S bash -e).
    if [ "${shell##*/}" = env ]; then
      for shell in "${words[@]:1}"; do
        [[ $shell == -* || $shell == *=* ]] || break
      done
    fi
    case ${shell##*/} in
      sh | bash | dash | ksh) return 0 ;;
    esac
    return 1
  fi
  grep -Eq '^[[:space:]]*#[[:space:]]*shellcheck[[:space:]]+shell=' "$file"
}

files=()
while IFS= read -r -d '' file; do
  is_shell "$file" && files+=("${file#"$source"/}")
done < <(find "$source" \( -name .git -o -name build -o -name 'obj-*' \
  -o -path "$source/tests/analysis/stand_ins" \) -prune \
  -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune \
  -o -type f -print0 | sort -z)
[ "${#files[@]}" -gt 0 ] || { echo "no shell file found below $source"; exit 1; }

# From the source folder, where the `# shellcheck source=` paths start;
# no rc file, so that the user's or a parent folder's cannot turn a check
# off.
findings=$(cd "$source" && "$shellcheck" --norc --color=never -x -S warning -- "${files[@]}" 2>&1)
status=$?
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$findings"
  fail "shellcheck exited with $status"
fi
finish "shellcheck finds nothing at warning or above in ${#files[@]} shell files: ${files[*]}"
