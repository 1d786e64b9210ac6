# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The first command of every script that takes arguments (from tests/: ../../scripts/lib/):
#   source "$(dirname "$0")/lib/opening.sh" MIN MAX USAGE "$@"
# -h or --help prints the header comment, then help_more's output if defined; fewer than
# MIN or more than MAX (-: none) arguments, or `usage_error WHY`, print WHY and USAGE, exit 2.
set -u
opening_min=$1 opening_max=$2 opening_usage=$3
shift 3
usage_error() {
  echo "$0: $*" >&2
  echo "usage: $0${opening_usage:+ $opening_usage}" >&2
  exit 2
}
case ${1:-} in
  -h | --help)
    # Made whole, then written once: a failed write fails the help.
    opening_text=$(bash "${BASH_SOURCE[0]%/*}/../print_header.sh" "$0" &&
      if declare -F help_more >/dev/null; then help_more; fi) &&
      printf '%s\n' "$opening_text"
    exit
    ;;
esac
[ "$#" -ge "$opening_min" ] || usage_error "too few arguments"
[ "$opening_max" = - ] || [ "$#" -le "$opening_max" ] || usage_error "too many arguments"
unset opening_min opening_max
