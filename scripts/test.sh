#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command: runs the legs of cmake/legs.txt, the one table of legs.
#   scripts/test.sh [LEG...]             the legs named, in that order; none: every leg
#   scripts/test.sh --list               the legs' names, a line each, in the order they run
#   scripts/test.sh --describe           each leg's name, a tab, and its line
#   scripts/test.sh --packages [LEG...]  the packages all legs need, and the LEGs'; installs nothing
#   scripts/test.sh -h | --help          this text, then the legs
# Each leg runs as its row of cmake/legs.txt says; docs/testing.md tells how a
# run reads. As root on Debian it first installs what the legs lack; as another
# user it names the packages and stops. A name that is not a leg is a usage error.
set -u
# Run by the opening in a subshell, before the cd below: hence its own cd.
help_more() {
  # shellcheck source=scripts/lib/legs.sh
  cd "$(dirname "$0")/.." && source scripts/lib/legs.sh && legs_read || return 1
  echo && echo "The legs, in the order they run:"
  for name in "${legs[@]}"; do printf '  %-13s %s\n' "$name" "${leg_about[$name]}"; done
}
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 0 - "[LEG...] | --list | --describe | --packages [LEG...]" "$@"
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

selected=()
print_packages=
for arg in "$@"; do
  case $arg in
    # A failed write of the list is an error too.
    --list) printf '%s\n' "${legs[@]}" && exit 0; exit 2 ;;
    --describe)
      for name in "${legs[@]}"; do printf '%s\t%s\n' "$name" "${leg_about[$name]}"; done | cat && exit 0
      exit 2
      ;;
    --packages) print_packages=1 ;;
    *)
      [ -n "${leg_about[$arg]+set}" ] || usage_error "no leg named '$arg'; scripts/test.sh --list names them"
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

# The presets need CMake 3.25; no package installed mends an older one.
cmake_version=$(cmake --version | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
if ! printf '%s\n' 3.25 "$cmake_version" | sort -C -V; then
  echo "cmake $cmake_version is too old: the presets need CMake 3.25 or later (Debian 12 or later)"
  exit 1
fi

jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

run_leg() {
  if [ "${leg_runs[$1]}" = script ]; then
    bash "scripts/legs/$1.sh" </dev/null
  else
    leg_workflows "$1"
  fi
}

# Each leg run's place ("5/22"), exit status and seconds, by name.
declare -A place=() status_of=() seconds_of=()
# said NAME: sets $said to how the leg ended, "passed in 42 s" or "failed with exit status 1
# in 3 min 12 s". No command substitution: a signal that lands while bash parses one can make
# it misread the trap it runs then.
said() {
  local seconds=${seconds_of[$1]} time
  time="$seconds s"
  [ "$seconds" -lt 60 ] || time="$((seconds / 60)) min $((seconds % 60)) s"
  said="failed with exit status ${status_of[$1]} in $time"
  [ "${status_of[$1]}" -ne 0 ] || said="passed in $time"
}
ended() { # ended NAME STATUS SECONDS [HOW]
  status_of[$1]=$2 seconds_of[$1]=$3
  [ "$2" -eq 0 ] || failed_legs+=("$1")
  said "$1"
  echo "== leg ${place[$1]}: $1${4:+, $4,} $said"
}

# A leg beside the others (docs/testing.md) is a job of scripts/lib/jobs.sh, shown when joined.
# shellcheck source=scripts/lib/jobs.sh
source scripts/lib/jobs.sh
beside=
join_beside() {
  [ -n "$beside" ] || return 0
  job_wait "$beside"
  ended "$beside" "${job_status[$beside]}" "${job_seconds[$beside]}" "beside the legs above"
  cat "build/logs/$beside/leg.log"
  beside=
}
# An interrupt stops every job started, whether or not $beside names it yet.
stop_beside() { # stop_beside STATUS
  local name
  for name in $(job_unended); do
    echo "== leg ${place[$name]}: $name, beside the legs above, ended by the interrupt; log: ${job_log[$name]}"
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
  place[$name]="$((i + 1))/${#selected[@]}"
  rm -rf "build/logs/$name" && mkdir -p "build/logs/$name" || exit 1
  log=build/logs/$name/leg.log
  if [ "${leg_beside[$name]}" = yes ]; then
    join_beside
    if [ $((i + 1)) -lt "${#selected[@]}" ]; then
      job_start "$name" "$log" run_leg "$name"
      beside=$name
      echo "== leg ${place[$name]}: $name, beside the legs after it (${leg_about[$name]}); log: $log, shown when it ends"
      continue
    fi
  fi
  echo "== leg ${place[$name]}: $name (${leg_about[$name]}); log: $log"
  started=$SECONDS
  run_leg "$name" 2>&1 | tee "$log"
  ended "$name" "${PIPESTATUS[0]}" $((SECONDS - started))
done
join_beside
failed=${#failed_legs[@]}
passed=$((${#selected[@]} - failed))

echo "== legs run, in order:"
for name in "${selected[@]}"; do
  said "$name"
  printf '  %-13s %s\n' "$name" "$said"
done
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
