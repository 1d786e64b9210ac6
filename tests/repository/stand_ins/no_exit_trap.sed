# SPDX-License-Identifier: MIT
# A chroot leg no longer cleans up as it ends: its work folder, and the jobs
# still running, stay.
/trap chroot_leg_cleanup EXIT/d
