# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the runner and the chroot legs: background jobs, at most $job_slots at
# once (0: no limit), each in a process group of its own, so everything it started goes.
#   job_start NAME LOG COMMAND...  starts COMMAND (set -e), output to LOG, when a slot is free
#   job_wait NAME...               waits for each; then job_status[NAME] and
#                                  job_seconds[NAME] (its start to its own end)
#   job_unended                    the jobs started and not yet ended
#   job_stop_all                   ends them, for a trap, even one being started
# A status is read from LOG.status, written as the job ends, not from `wait`: minutes
# later its PID may be another's (kernel.pid_max is 32768).
job_slots=${job_slots:-0}
declare -gA job_pid=() job_log=() job_started=() job_status=() job_seconds=()
job_running=0

# job_record NAME: NAME's status and time from its file; 255 if killed before it wrote them.
job_record() {
  local name=$1 status=255 ended=$SECONDS
  if [ -s "${job_log[$name]}.status" ]; then
    read -r status ended <"${job_log[$name]}.status"
  fi
  job_status[$name]=$status
  # shellcheck disable=SC2034 # read by the legs that source this file
  job_seconds[$name]=$((ended - job_started[$name]))
  unset "job_pid[$name]"
  job_running=$((job_running - 1))
}

# job_reap: waits for a job to end, and records every job that has.
job_reap() {
  local name
  wait -n 2>/dev/null
  for name in "${!job_pid[@]}"; do
    if [ -s "${job_log[$name]}.status" ] || ! kill -0 "${job_pid[$name]}" 2>/dev/null; then
      job_record "$name"
    fi
  done
}

job_start() {
  local name=$1 log=$2
  shift 2
  while [ "$job_slots" -gt 0 ] && [ "$job_running" -ge "$job_slots" ]; do job_reap; done
  rm -f "$log.status"
  # Recorded first: a trap between the start and the PID's record knows the job.
  unset "job_status[$name]"
  job_log[$name]=$log
  job_started[$name]=$SECONDS
  job_running=$((job_running + 1))
  job_before=${!:-}
  set -m
  {
    (set -e; "$@")
    status=$?
    echo "== $name: exit status $status"
    echo "$status $SECONDS" >"$log.status"
  } >"$log" 2>&1 </dev/null &
  job_pid[$name]=$!
  set +m
}

job_wait() {
  local name
  for name in "$@"; do
    [ -n "${job_log[$name]+set}" ] || { echo "job_wait: no job named $name" >&2; return 1; }
    while [ -z "${job_status[$name]+set}" ]; do job_reap; done
  done
}

job_unended() {
  local name
  for name in "${!job_log[@]}"; do
    [ -n "${job_status[$name]+set}" ] || printf '%s\n' "$name"
  done
}

job_stop_all() {
  local name pid
  for name in $(job_unended); do
    pid=${job_pid[$name]:-}
    # A trap that ran inside job_start, before the PID's record: once the
    # job has started, $! is it, the leader of its process group.
    [ -n "$pid" ] || [ "${!:-}" = "$job_before" ] || pid=$!
    [ -z "$pid" ] || kill -TERM -- "-$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
