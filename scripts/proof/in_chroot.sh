#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# in_chroot.sh JOBS AREA... [-- LEFT_OUT...]
# The proof leg's part, as root in its clean chroot, from the project's copy it lives in:
# the plain configure with ODBC_INSTALLER_PROOF=ON, ctest's `proof` label JOBS at a time,
# then scripts/lib/areas.sh; it ends with a line of tool versions.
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
if [ "$status" -eq 0 ]; then
  bash scripts/lib/areas.sh "$build" "$@"
  status=$?
fi
cbmc=$(cbmc --version 2>/dev/null || echo none)
echo "== proof versions: cbmc $cbmc, g++ $(g++ -dumpfullversion 2>/dev/null || echo none)," \
  "cmake $(cmake --version 2>/dev/null | sed -n '1s/^cmake version //p')"
exit "$status"
