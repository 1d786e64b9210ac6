# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the chroot legs: background jobs, at most $job_slots at once
# (0: no limit), each in a process group of its own (set -m), so that
# everything a job started goes with it.
#   job_start NAME LOG COMMAND...  starts COMMAND, its output to LOG, once
#                                   a slot is free; a job stops at its first
#                                   failed command (set -e)
#   job_wait NAME...                waits for each NAME; then job_status[NAME]
#                                   is its exit status and job_seconds[NAME]
#                                   the time from its start to its own end
#   job_stop_all                    ends every job still running (for an
#                                   EXIT trap)
set -m
job_slots=${job_slots:-0}
declare -A job_pid=() job_started=() job_status=() job_seconds=()
job_running=0

# Reaps the next job to end, whichever it is, and records it.
job_reap() {
  local pid="" status name
  wait -n -p pid
  status=$?
  for name in "${!job_pid[@]}"; do
    [ "${job_pid[$name]}" = "$pid" ] || continue
    job_status[$name]=$status
    # shellcheck disable=SC2034 # read by the legs that source this file
    job_seconds[$name]=$((SECONDS - job_started[$name]))
    unset "job_pid[$name]"
    job_running=$((job_running - 1))
  done
}

job_start() {
  local name=$1 log=$2
  shift 2
  while [ "$job_slots" -gt 0 ] && [ "$job_running" -ge "$job_slots" ]; do job_reap; done
  (set -e; "$@") >"$log" 2>&1 </dev/null &
  job_pid[$name]=$!
  job_started[$name]=$SECONDS
  job_running=$((job_running + 1))
}

job_wait() {
  local name
  for name in "$@"; do
    while [ -z "${job_status[$name]+set}" ]; do
      [ -n "${job_pid[$name]+set}" ] || { echo "job_wait: no job named $name" >&2; return 1; }
      job_reap
    done
  done
}

job_stop_all() {
  local name
  for name in "${!job_pid[@]}"; do kill -TERM -- "-${job_pid[$name]}" 2>/dev/null; done
  wait 2>/dev/null
}
