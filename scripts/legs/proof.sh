#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# proof.sh
# The proof leg (cmake/legs.txt says what it proves): ctest's `proof` label, on every core, in
# a clean trixie chroot (scripts/lib/releases.sh; bookworm has no cbmc) made by mmdebstrap
# from the machine's own apt sources, with the sources as they are in the work tree
# (scripts/proof/in_chroot.sh), then its areas check. The whole log stays in
# build/logs/proof/chroot.log. As root on Debian; it installs mmdebstrap if it lacks it; the
# chroot and every mount go when the leg ends, also when it fails or is interrupted.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
root=$(pwd)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
# shellcheck source=scripts/lib/releases.sh
source scripts/lib/releases.sh
release=$stable
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

# shellcheck source=scripts/lib/chroot_leg.sh
source scripts/lib/chroot_leg.sh
chroot_leg proof mmdebstrap

cores=$(nproc 2>/dev/null || echo 2)
out=$root/build/logs/proof
mkdir -p "$out"
scripts/copy_sources.sh "$root" "$work/odbc_installer" || exit 1

# The chroot is a job (scripts/lib/jobs.sh).
chroot_job() {
  project_chroot "$release" cbmc,cmake,make,g++,g++-multilib,libgtest-dev \
    "bash /odbc_installer/scripts/proof/in_chroot.sh $cores ${leg_areas[proof]} -- ${leg_leaves[proof]}"
}

echo "== proof leg: a clean $release chroot, $cores cores (log: build/logs/proof/chroot.log)"
job_start proof "$out/chroot.log" chroot_job
job_wait proof

grep -h '^== proof versions:' "$out/chroot.log" || echo "== proof versions: not reached"
if [ "${job_status[proof]}" -eq 0 ]; then
  grep -hE '^ *[0-9]+/[0-9]+ Test +#|tests passed|^Total Test time' "$out/chroot.log"
  echo "== proof: passed in ${job_seconds[proof]} s"
else
  tail -n 80 "$out/chroot.log"
  echo "== proof: FAILED (status ${job_status[proof]}) in ${job_seconds[proof]} s"
  exit 1
fi
