# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The opening of every script that takes arguments, its first command:
#   source "$(dirname "$0")/lib/opening.sh" MIN MAX USAGE "$@"
# (from tests/: ../../scripts/lib/opening.sh). -h or --help prints the header
# comment, then help_more's output if defined, and exits; fewer than MIN or more
# than MAX (-: no limit) arguments is a usage error: `usage_error WHY` prints WHY
# and "usage: SCRIPT USAGE" and exits 2. After it `set -u` holds.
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
