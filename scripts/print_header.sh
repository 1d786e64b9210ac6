#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# print_header.sh SCRIPT
# Prints the header comment of SCRIPT whole, as the text of its --help: the
# comment lines after the #! line and the licence line, up to the first
# line that is not a comment, each without its "# ". A script with --help
# execs this, so its help text is its header however long that grows, and
# a failed write to standard output fails the --help.
set -eu
case ${1:-} in
  -h | --help) set -- "$0" ;;
esac
[ "$#" -eq 1 ] || { echo "usage: $0 SCRIPT" >&2; exit 2; }
sed -n '1{/^#!/d;}; /^# SPDX-License-Identifier:/d; /^#/!q; s/^# \{0,1\}//p' "$1"
