#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# example.sh
# Builds the library and its example program into build/example/ (no tests, nothing
# downloaded) and runs it on an acceptable name, one with a reserved character and one
# too long; exits 0 when the example exits 1, as it must. As root it installs a missing
# make; apt's and CMake's output go to build/example.log, shown if a step fails.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/.."

# Even apt's "debconf: delaying package configuration" line goes to the log.
log=build/example.log
mkdir -p build
: >"$log"

# cmake only recommends make; without it nothing builds.
if ! command -v make >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    if ! { apt-get update -qq &&
           DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends make; } >>"$log" 2>&1; then
      cat "$log"
      echo "installing make failed; its log: $log"
      exit 1
    fi
  else
    echo "make is missing; install it first, as root: apt-get install make"
    exit 1
  fi
fi

if ! { cmake -S . -B build/example -DBUILD_TESTING=OFF &&
       cmake --build build/example --parallel; } >>"$log" 2>&1; then
  cat "$log"
  echo "the build failed; its log: $log"
  exit 1
fi

status=0
build/example/examples/validate_dsn "Payroll 2026" "Sales;Europe" \
  "Quarterly sales figures for all regions" || status=$?
echo "validate_dsn exited with status $status"
[ "$status" -eq 1 ]
