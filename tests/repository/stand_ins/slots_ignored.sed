# SPDX-License-Identifier: MIT
# A job no longer waits for a free slot: every job starts at once, whatever
# $job_slots says.
/while \[ "\$job_slots" -gt 0 \]/d
