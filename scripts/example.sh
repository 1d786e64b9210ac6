#!/usr/bin/env bash
# Builds the library and its example (no tests, nothing downloaded) and runs
# the example on an acceptable name, one with a reserved character and one
# that is too long.
set -eu
cd "$(dirname "$0")/.."

cmake -S . -B build/example -DBUILD_TESTING=OFF
cmake --build build/example --parallel

status=0
build/example/examples/validate_dsn "Payroll 2026" "Sales;Europe" \
  "Quarterly sales figures for all regions" || status=$?
# 1 means some name was refused, which is what these names should give.
echo "validate_dsn exited with status $status"
[ "$status" -eq 1 ]
