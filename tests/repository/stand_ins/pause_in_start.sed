# SPDX-License-Identifier: MIT
# A pause inside job_start, after the job starts and before its PID is
# recorded: a TERM that lands there must still end that job.
/^  } >"\$log" 2>&1 <\/dev\/null &$/a\  sleep 1
