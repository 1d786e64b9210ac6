#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test.sh [LEG...]
# test.sh --list | --describe | --packages [LEG...] | -h | --help
# Runs the test legs named, in the order given, or every leg in the order
# of cmake/legs.txt, the one table of legs, when none is named. A leg's row
# says what it runs: each of its presets' workflows (configure, build,
# test), then the check that each of its areas ran tests; or its own script,
# scripts/legs/<leg>.sh. A leg whose row says beside runs in the
# background, beside the legs after it up to the next such leg or the end
# (scripts/lib/jobs.sh).
# It runs every leg named, then prints the legs that failed and fails if
# any did. Each leg's whole output goes to build/logs/<leg>/leg.log too,
# beside the logs of its steps.
#
# On Debian as root it first installs whatever the legs to run lack; as any
# other user it names the packages to install and stops. A missing tool
# always fails the run: no leg is ever skipped.
#
#   --list                the legs' names, one a line, in the order they run
#   --describe            each leg's name, a tab and its one line on what
#                         it proves (the table in docs/testing.md says the same)
#   --packages [LEG...]   the packages every leg needs, and those of the legs
#                         named; installs nothing
#   -h, --help            this text, then the legs; installs and runs nothing
# A name that is not a leg is a usage error (exit status 2); so is a failed
# write of --help, --list or --describe.
set -u
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

# usage: the header above, then the legs. Built whole first and written
# once, so that the write's status is the status of the whole text.
usage() {
  local text name
  text=$(bash scripts/print_header.sh scripts/test.sh &&
    echo && echo "The legs, in the order they run:" &&
    for name in "${legs[@]}"; do printf '  %-13s %s\n' "$name" "${leg_about[$name]}"; done) ||
    return 2
  printf '%s\n' "$text"
}

selected=()
print_packages=
for arg in "$@"; do
  case $arg in
    -h | --help) usage && exit 0; exit 2 ;;
    --list) printf '%s\n' "${legs[@]}" && exit 0; exit 2 ;;
    --describe)
      for name in "${legs[@]}"; do printf '%s\t%s\n' "$name" "${leg_about[$name]}"; done | cat && exit 0
      exit 2
      ;;
    --packages) print_packages=1 ;;
    *)
      if [ -z "${leg_about[$arg]+set}" ]; then
        echo "scripts/test.sh: no leg named '$arg'; scripts/test.sh --list names them" >&2
        exit 2
      fi
      selected+=("$arg")
      ;;
  esac
done
[ "${#selected[@]}" -gt 0 ] || [ -n "$print_packages" ] || selected=("${legs[@]}")

if [ -n "$print_packages" ]; then
  legs_packages "${selected[@]}"
  exit 0
fi
mapfile -t wanted < <(legs_packages "${selected[@]}")
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh
install_missing "${wanted[@]}" || exit 1

# The presets need CMake 3.25 (Debian 12 has it); an older one cannot be
# mended by installing packages.
cmake_version=$(cmake --version | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
if ! printf '%s\n' 3.25 "$cmake_version" | sort -C -V; then
  echo "cmake $cmake_version is too old: the presets need CMake 3.25 or later (Debian 12 or later)"
  exit 1
fi

jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# run_leg NAME: the leg as its row says, its standard input closed.
run_leg() {
  if [ "${leg_runs[$1]}" = script ]; then
    bash "scripts/legs/$1.sh" </dev/null
  else
    leg_workflows "$1"
  fi
}

# A leg beside the others is a job of scripts/lib/jobs.sh, in a process
# group of its own, its output in its leg.log. The runner waits for it
# before the next such leg starts, or at the end, and then prints its
# output whole. The proof's model checker fills the time the host and
# cross legs' serial steps (each configure, the last test of a run) leave
# a core idle, and the releases leg's chroots, which wait on downloads and
# installs, run beside the debian leg's; each fills the other's waits.
# shellcheck source=scripts/lib/jobs.sh
source scripts/lib/jobs.sh
beside=
join_beside() {
  [ -n "$beside" ] || return 0
  job_wait "$beside"
  echo "== leg: $beside, beside the legs above, ended with exit status ${job_status[$beside]}"
  cat "build/logs/$beside/leg.log"
  [ "${job_status[$beside]}" -eq 0 ] || failed_legs+=("$beside")
  beside=
}
# An interrupt ends the leg beside too, and waits while it cleans up: every
# job started, whether or not $beside names it yet.
stop_beside() { # stop_beside STATUS
  local name
  for name in $(job_unended); do
    echo "== leg: $name, beside the legs above, ended by the interrupt; log: ${job_log[$name]}"
  done
  job_stop_all
  exit "$1"
}
trap 'stop_beside 130' INT
trap 'stop_beside 143' TERM
trap 'stop_beside 129' HUP

failed_legs=()
for i in "${!selected[@]}"; do
  name=${selected[$i]}
  rm -rf "build/logs/$name"
  log=$(leg_log_folder "$name")/leg.log || exit 1
  if [ "${leg_beside[$name]}" = yes ]; then
    join_beside
    if [ $((i + 1)) -lt "${#selected[@]}" ]; then
      job_start "$name" "$log" run_leg "$name"
      beside=$name
      echo "== leg: $name, beside the legs after it (${leg_about[$name]}); log: $log, shown when it ends"
      continue
    fi
  fi
  echo "== leg: $name (${leg_about[$name]}); log: $log"
  run_leg "$name" 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || failed_legs+=("$name")
done
join_beside
failed=${#failed_legs[@]}
passed=$((${#selected[@]} - failed))

echo "== legs run: ${selected[*]}"
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
