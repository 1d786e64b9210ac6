#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# remove_work.sh DIR
# Unmounts every mount at or below DIR, the deepest first, then removes
# DIR without crossing into another file system: the last step of the legs
# that make chroots, also when they fail.
set -u
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../print_header.sh" "$0" ;;
esac
[ "$#" -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
work=$1
for mount in $(awk -v w="$work" '$5 == w || index($5, w "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r); do
  umount -l "$mount"
done
rm -rf --one-file-system "$work"
