# SPDX-License-Identifier: MIT
# The installs no longer take the lock: two legs side by side run apt-get
# at once.
s/flock -w 900 9 || exit 1/:/
