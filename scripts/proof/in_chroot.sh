#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# in_chroot.sh JOBS AREA... [-- LEFT_OUT...]
# The proof leg's part, run as root inside its clean chroot from the copy
# of the project it lives in: the plain configure with
# ODBC_INSTALLER_PROOF=ON, then ctest's `proof` label, JOBS tests at a
# time: each harness of tests/proof/ on each data model, and each planted
# fault, which must be refused with a counterexample. ctest fails on any
# test that fails, and on finding none; then the tests run are held to
# the AREAs and LEFT_OUT of the leg's row in cmake/legs.txt
# (scripts/lib/areas.sh). Whatever happens, it ends with one
# line of the tool versions.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 2 - "JOBS AREA... [-- LEFT_OUT...]" "$@"
jobs=$1
shift
cd "$(dirname "$0")/../.." || exit 1
export LC_ALL=C.UTF-8 HOME=/root

build=build/proof
status=0
cmake -S . -B "$build" -DODBC_INSTALLER_PROOF=ON || { echo "== proof: configure failed"; status=1; }
if [ "$status" -eq 0 ]; then
  ctest --test-dir "$build" -L proof --no-tests=error --output-on-failure -j "$jobs"
  status=$?
fi
# Every area the leg names ran tests (scripts/lib/areas.sh).
if [ "$status" -eq 0 ]; then
  bash scripts/lib/areas.sh "$build" "$@"
  status=$?
fi
cbmc=$(cbmc --version 2>/dev/null || echo none)
echo "== proof versions: cbmc $cbmc, g++ $(g++ -dumpfullversion 2>/dev/null || echo none)," \
  "cmake $(cmake --version 2>/dev/null | sed -n '1s/^cmake version //p')"
exit "$status"
