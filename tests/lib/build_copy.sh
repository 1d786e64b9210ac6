#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build_copy.sh SOURCE COPY BUILD [CMAKE_ARG...]
# Copies SOURCE to COPY (scripts/copy_sources.sh) and builds it in BUILD, tests, examples
# and benchmark off: the library, and the static archive where CMAKE_ARGs ask for it.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 3 - "SOURCE COPY BUILD [CMAKE_ARG...]" "$@"
source=$1 copy=$2 build=$3
shift 3
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/check.sh"

rm -rf "$build"
"$(dirname "$0")/../../scripts/copy_sources.sh" "$source" "$copy"
cmake -S "$copy" -B "$build" -DBUILD_TESTING=OFF -DODBC_INSTALLER_BUILD_EXAMPLES=OFF \
  -DODBC_INSTALLER_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build" >/dev/null
