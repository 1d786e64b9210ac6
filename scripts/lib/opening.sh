# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The opening of a script under scripts/, sourced as its first command,
# from the script's own folder:
#   source "$(dirname "$0")/lib/opening.sh" MIN MAX USAGE "$@"
# (../lib/ from a folder below scripts/). With -h or --help as the script's
# first argument it prints the script's header comment (print_header.sh)
# and exits, 0 when that was written; with fewer than MIN arguments, or
# more than MAX (- for no limit), it prints "usage: SCRIPT USAGE" on
# standard error and exits 2. After it, `set -u` holds in the script.
set -u
opening_min=$1 opening_max=$2 opening_usage=$3
shift 3
case ${1:-} in
  -h | --help) exec bash "${BASH_SOURCE[0]%/*}/../print_header.sh" "$0" ;;
esac
if [ "$#" -lt "$opening_min" ] || { [ "$opening_max" != - ] && [ "$#" -gt "$opening_max" ]; }; then
  echo "usage: $0${opening_usage:+ $opening_usage}" >&2
  exit 2
fi
unset opening_min opening_max opening_usage
