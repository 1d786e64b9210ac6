#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# proof.sh
# The proof leg: the proof of tests/proof/ (CBMC, which bookworm does not
# package) in a clean amd64 buildd chroot of Debian 13 (trixie,
# scripts/lib/releases.sh) made by mmdebstrap from
# the machine's own apt sources (scripts/lib/suite_sources.sh), with cbmc,
# g++ (multilib, for the 32-bit data models), CMake and GoogleTest put in
# by mmdebstrap. Inside, scripts/proof/in_chroot.sh configures the project
# as it is in the work tree with ODBC_INSTALLER_PROOF=ON and runs ctest's `proof`
# label on every core: each harness on each of the four data models, and
# each planted fault, which must be refused with a counterexample. Any
# failed test fails the leg, and so does an area of the leg's row in
# cmake/legs.txt that ran no test. The whole log stays in
# build/logs/proof/chroot.log;
# the leg prints ctest's results and the time taken. It runs as root on
# Debian and installs mmdebstrap if it lacks it; the chroot and every
# mount go when the leg ends, also when it fails or is interrupted
# (scripts/lib/chroot_leg.sh).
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
