#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every test leg: x86_64 with static analysis and the amd64 packages,
# x86_64 under AddressSanitizer and UndefinedBehaviorSanitizer, x86_64
# under ThreadSanitizer, 32-bit x86 with the i386 packages, and six other
# architectures cross-built and run under qemu: arm64, armhf, ppc64el,
# s390x, powerpc and riscv64 (64- and 32-bit, little- and big-endian).
#
# On Debian as root it first installs whatever the machine lacks; as any
# other user it names the packages to install and stops. A missing tool
# always fails the run: no leg is skipped.
set -u
cd "$(dirname "$0")/.."

# The cross legs, each a preset named after its Debian architecture, with
# the GNU triplet of its cross packages.
cross_targets=(
  "arm64 aarch64-linux-gnu"
  "armhf arm-linux-gnueabihf"
  "ppc64el powerpc64le-linux-gnu"
  "s390x s390x-linux-gnu"
  "powerpc powerpc-linux-gnu"
  "riscv64 riscv64-linux-gnu"
)

missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
# need_package NAME[:ARCH]: installed for ARCH, by default the machine's own.
need_package() {
  local name=${1%%:*} arch
  arch=$(dpkg --print-architecture)
  case $1 in *:*) arch=${1#*:} ;; esac
  dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null |
    grep -Eqx "($arch|all) installed" || missing+=("$1")
}

find_missing() {
  missing=()
  need_command cmake cmake
  # cmake only recommends make, and nothing builds without it.
  need_command make make
  need_command g++ g++
  need_command clang clang
  need_command readelf binutils
  need_command pkg-config pkgconf
  need_command groff groff-base
  need_command dpkg-buildpackage dpkg-dev
  need_command clang-tidy clang-tidy
  need_command cppcheck cppcheck
  need_command dh debhelper
  need_command lintian lintian
  need_package build-essential
  need_package libgtest-dev
  need_package googletest
  need_package libbenchmark-dev
  # The 32-bit leg and the i386 packages: the host compiler with -m32, the
  # i386 C library for dpkg-shlibdeps, i386 binutils for dh_strip, and the
  # i386 Google Benchmark for the 32-bit benchmark build.
  need_package g++-multilib
  need_package libc6:i386
  need_package libbenchmark-dev:i386
  need_package binutils-i686-linux-gnu
  # The cross legs: clang with --target, Debian's cross libraries, qemu.
  # (Debian's cross gcc packages conflict with g++-multilib.)
  need_package qemu-user
  local target arch triplet
  for target in "${cross_targets[@]}"; do
    read -r arch triplet <<<"$target"
    need_package "binutils-$triplet"
    need_package "libc6-dev-$arch-cross"
    need_package "libstdc++-12-dev-$arch-cross"
    need_package "libgcc-12-dev-$arch-cross"
  done
}

find_missing
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    case " ${missing[*]} " in
      *:i386" "*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
    esac
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    find_missing
  fi
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "missing: ${missing[*]}"
    case " ${missing[*]} " in
      *:i386" "*) echo "the :i386 packages need: sudo dpkg --add-architecture i386 && sudo apt-get update" ;;
    esac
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
for target in "${cross_targets[@]}"; do
  legs+=("${target%% *}")
done
failed_legs=()
for leg in "${legs[@]}"; do
  echo "== leg: $leg"
  cmake --workflow --preset "$leg" || failed_legs+=("$leg")
done
failed=${#failed_legs[@]}
passed=$((${#legs[@]} - failed))

echo "== legs: default (x86_64, analysis, amd64 packages), sanitize (ASan+UBSan), tsan (ThreadSanitizer),"
echo "   i686 (32-bit x86, i386 packages), and under qemu: arm64, armhf, ppc64el, s390x, powerpc, riscv64"
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
