# SPDX-License-Identifier: MIT
# chroot_leg's signal traps write their line without ignoring SIGPIPE first.
s/trap "" PIPE; //
