#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ns.sh DIR COMMAND...
# Run by the debian leg inside mount and PID namespaces of its own
# (unshare): mounts /proc, /sys and a minimal /dev in the chroot DIR, then
# runs COMMAND, on the host. The mounts vanish with the namespaces.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 2 - "DIR COMMAND..." "$@"
dir=$1
shift
mount -t proc proc "$dir/proc"
mount -t sysfs sysfs "$dir/sys"
mount -t tmpfs -o mode=755 dev "$dir/dev"
for node in null zero full random urandom tty fuse; do
  [ -e "/dev/$node" ] || continue
  touch "$dir/dev/$node"
  mount --bind "/dev/$node" "$dir/dev/$node"
done
mkdir "$dir/dev/pts" "$dir/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
mount -t tmpfs tmpfs "$dir/dev/shm"
ln -s pts/ptmx "$dir/dev/ptmx"
ln -s /proc/self/fd "$dir/dev/fd"
exec "$@"
