#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# releases.sh [RELEASE...]
# The releases leg: the project built and tested as a user of another
# Debian release builds it, each release in a clean amd64 buildd chroot
# made by mmdebstrap from the machine's own apt sources
# (scripts/lib/suite_sources.sh), with that release's compiler, CMake,
# GoogleTest and analyzers (the names: scripts/lib/releases.sh):
#   trixie, sid  the x86_64 and i686 legs as their rows in cmake/legs.txt
#                say, run inside the chroot, which installs what they need
#   bullseye     CMake 3.18, too old for the presets: the plain configure,
#                build and ctest with warnings as errors, every tool
#                required and the static library on, then a parent project
#                that adds the library by add_subdirectory; each area of
#                this leg's row must have run tests. No i386 row:
#                the machine's bullseye security source lacks the
#                libc6:i386 that matches its amd64 libc6.
# The project goes in as it is in the work tree
# (scripts/releases/in_chroot.sh runs there). The chroots run side by side, one per two cores (at least one,
# at most one a release), each with its share of the cores; each
# prints its tool versions with its results, and its whole log stays in
# build/logs/releases/<release>.log. It runs as root on Debian and installs mmdebstrap if it
# lacks it. Any failed release fails the leg, by name; every chroot and
# mount goes when the leg ends, also when it fails or is interrupted
# (scripts/lib/chroot_leg.sh).
# Naming releases runs those alone.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 - "[RELEASE...]" "$@"
cd "$(dirname "$0")/../.." || exit 1
root=$(pwd)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

# The releases, in the order they are reported, and what runs in each.
# shellcheck source=scripts/lib/releases.sh
source scripts/lib/releases.sh
releases=("$oldoldstable" "$stable" "$unstable")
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

# chroot RELEASE: make the release's chroot, run its job inside, and let
# mmdebstrap take the chroot away again.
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
