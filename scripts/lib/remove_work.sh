#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# remove_work.sh DIR
# Unmounts every mount at or below DIR, the deepest first, then removes
# DIR without crossing into another file system: the last step of the legs
# that make chroots, also when they fail.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 1 1 DIR "$@"
work=$1
for mount in $(awk -v w="$work" '$5 == w || index($5, w "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r); do
  umount -l "$mount"
done
rm -rf --one-file-system "$work"
