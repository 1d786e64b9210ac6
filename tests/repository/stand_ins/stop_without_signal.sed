# SPDX-License-Identifier: MIT
# Ending the jobs sends them nothing and only waits: an interrupted runner
# hangs until the leg beside the others ends by itself.
/^job_stop_all() {/,/^}/s/kill -TERM -- "-\$pid" 2>\/dev\/null/:/
