#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# exports_coverage.sh SOURCE WORK C_FLAGS CXX_FLAGS [CMAKE_ARG...]
# Builds the library with --coverage, which links the static libgcov into
# it, and requires the export set to stay exactly SQLValidDSN.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 4 - "SOURCE WORK C_FLAGS CXX_FLAGS [CMAKE_ARG...]" "$@"
source=$1 work=$2 c_flags=$3 cxx_flags=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

rm -rf "$work"
"$here/../lib/build_copy.sh" "$source" "$work/src" "$work/build" \
  "-DCMAKE_C_FLAGS=$c_flags --coverage" "-DCMAKE_CXX_FLAGS=$cxx_flags --coverage" "$@"
"$here/exports.sh" "$work/build/libodbc_installer.so"
