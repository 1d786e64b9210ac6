#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every test leg: x86_64 with static analysis, x86_64 under
# AddressSanitizer and UndefinedBehaviorSanitizer, x86_64 under
# ThreadSanitizer, and 32-bit x86.
#
# On Debian as root it first installs whatever the machine lacks; as any
# other user it names the packages to install and stops. A missing tool
# always fails the run: no leg is skipped.
set -u
cd "$(dirname "$0")/.."

missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_file() { [ -e "$1" ] || missing+=("$2"); }

find_missing() {
  missing=()
  need_command cmake cmake
  # cmake only recommends make, and nothing builds without it.
  need_command make make
  need_command g++ g++
  need_command readelf binutils
  need_command pkg-config pkgconf
  need_command dpkg-shlibdeps dpkg-dev
  need_command clang-tidy clang-tidy
  need_command cppcheck cppcheck
  need_file /usr/include/gtest/gtest.h libgtest-dev
  need_file /usr/src/googletest/CMakeLists.txt googletest
  need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
  # The 32-bit leg needs a C++ compiler and runtime that can build and link -m32.
  if command -v g++ >/dev/null 2>&1; then
    printf 'int main() { return 0; }\n' | g++ -m32 -x c++ - -o /dev/null >/dev/null 2>&1 ||
      missing+=(g++-multilib)
  fi
}

find_missing
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    find_missing
  fi
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "missing: ${missing[*]}"
    echo "install them first, for example: sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

# The presets need CMake 3.25 (Debian 12 has it); an older one cannot be
# mended by installing packages.
cmake_version=$(cmake --version | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
if ! printf '%s\n' 3.25 "$cmake_version" | sort -C -V; then
  echo "cmake $cmake_version is too old: the presets need CMake 3.25 or later (Debian 12 or later)"
  exit 1
fi

jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

legs=(default sanitize tsan i686)
failed_legs=()
for leg in "${legs[@]}"; do
  echo "== leg: $leg"
  cmake --workflow --preset "$leg" || failed_legs+=("$leg")
done
failed=${#failed_legs[@]}
passed=$((${#legs[@]} - failed))

echo "== legs: default (x86_64, analysis), sanitize (ASan+UBSan), tsan (ThreadSanitizer), i686 (32-bit x86)"
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
