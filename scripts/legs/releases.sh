#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# releases.sh [RELEASE...]
# The releases leg (cmake/legs.txt says what it proves): each release (scripts/lib/releases.sh)
# in a clean amd64 chroot made by mmdebstrap from the machine's own apt sources, the sources as
# they are in the work tree (scripts/releases/in_chroot.sh runs there), the chroots side by
# side, one per two cores. Each release's log stays in build/logs/releases/<release>.log. As
# root on Debian; it installs mmdebstrap if it lacks it. A failed release fails the leg, by
# name; every chroot and mount goes when the leg ends. Naming releases runs those alone.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 - "[RELEASE...]" "$@"
cd "$(dirname "$0")/../.." || exit 1
root=$(pwd)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

# The releases, in the order they are reported, and what runs in each.
# shellcheck source=scripts/lib/releases.sh
source scripts/lib/releases.sh
releases=("$oldoldstable" "$stable" "$unstable")
# bullseye's CMake, 3.18, is too old for the presets: there the plain build and a parent
# project, and no i386 build (its security source lacks the libc6:i386 of its amd64 libc6).
declare -A what=([$oldoldstable]=plain [$stable]=legs [$unstable]=legs)
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1
for release in "$@"; do
  [ -n "${what[$release]+set}" ] || usage_error "no release named '$release'; the releases: ${releases[*]}"
done
[ $# -eq 0 ] || releases=("$@")

# shellcheck source=scripts/lib/chroot_leg.sh
source scripts/lib/chroot_leg.sh
chroot_leg releases mmdebstrap

# As many chroots at once as there are pairs of cores, at least one; each
# builds and tests with its share of the cores. On two cores, two chroots
# of one core each finished no sooner than one after the other.
cores=$(nproc 2>/dev/null || echo 2)
slots=$((cores / 2))
[ "$slots" -ge 1 ] || slots=1
[ "$slots" -le "${#releases[@]}" ] || slots=${#releases[@]}
share=$(((cores + slots - 1) / slots))

out=$root/build/logs/releases
mkdir -p "$out"
# One chroot a job (scripts/lib/jobs.sh), at most $slots at once.
job_slots=$slots
scripts/copy_sources.sh "$root" "$work/odbc_installer" || exit 1

# chroot_job RELEASE: makes the release's chroot, runs its job inside, and lets mmdebstrap
# take the chroot away again.
chroot_job() {
  local release=$1 packages
  # The packages every leg needs come in with the chroot; the legs' own,
  # some of them i386 packages, in_chroot.sh installs.
  packages=$(legs_packages | paste -sd, -)
  project_chroot "$release" "$packages" \
    "bash /odbc_installer/scripts/releases/in_chroot.sh $release ${what[$release]} $share ${leg_areas[releases]} -- ${leg_leaves[releases]}"
}

echo "== releases leg: $cores cores; chroots at a time: $slots, with $share cores each"
for release in "${releases[@]}"; do
  job_start "$release" "$out/$release.log" chroot_job "$release"
  echo "== $release: ${what[$release]} started (log: build/logs/releases/$release.log)"
done
job_wait "${releases[@]}"

# Each release's versions and outcome; the end of the log of any that failed.
failed=()
for release in "${releases[@]}"; do
  grep -h "^== $release versions:" "$out/$release.log" || echo "== $release versions: not reached"
  if [ "${job_status[$release]}" -eq 0 ]; then
    grep -h '^legs: \|^100% tests passed' "$out/$release.log" | sed "s/^/   $release: /"
    echo "== $release: passed in ${job_seconds[$release]} s"
  else
    tail -n 60 "$out/$release.log" | sed "s/^/   $release: /"
    echo "== $release: FAILED (status ${job_status[$release]}) in ${job_seconds[$release]} s"
    failed+=("$release")
  fi
done
[ "${#failed[@]}" -eq 0 ] || { echo "releases failed: ${failed[*]}"; exit 1; }
echo "releases: all ${#releases[@]} passed"
