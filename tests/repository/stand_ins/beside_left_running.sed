# SPDX-License-Identifier: MIT
# An interrupt of the runner no longer ends the leg beside the others,
# which runs on, its chroot with it, after the runner has gone.
/^stop_beside() {/,/^}/{/job_stop_all/d;}
