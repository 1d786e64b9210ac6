#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the test legs named, or every leg when none is named; `--help`
# lists them. A leg is a CMake workflow preset of the same name (configure,
# build, test), unless run_leg below says otherwise.
#
# On Debian as root it first installs whatever the legs to run lack; as any
# other user it names the packages to install and stops. A missing tool
# always fails the run: no leg is ever skipped.
set -u
cd "$(dirname "$0")/.." || exit 1

# The legs, in the order they run: each with one line on what it proves and
# the Debian packages it needs beyond the common ones. This list, with the
# cross rows of cmake/architectures.txt, is the one place they are written;
# the table in docs/testing.md is checked against it.
legs=()
declare -A leg_about leg_packages
leg() { # leg NAME ABOUT [PACKAGE...]
  legs+=("$1")
  leg_about[$1]=$2
  leg_packages[$1]="${*:3}"
}
# cross_leg NAME ARCH TRIPLET ABOUT: clang with --target, Debian's cross
# libraries and qemu (Debian's cross gcc packages conflict with g++-multilib).
cross_leg() {
  leg "$1" "$4" clang qemu-user "binutils-$3" "libc6-dev-$2-cross" \
    "libstdc++-12-dev-$2-cross" "libgcc-12-dev-$2-cross"
}
leg x86_64 "x86_64: every test, each test program also under valgrind, clang-tidy and cppcheck over the library, the benchmark built" \
  clang-tidy cppcheck libbenchmark-dev
leg version-bump "x86_64 from a copy of the sources with the version raised in the header and the changelog: every test"
leg sanitize "x86_64 under AddressSanitizer and UndefinedBehaviorSanitizer: every test"
leg tsan "x86_64 under ThreadSanitizer: every test"
# valgrind on 32-bit x86 needs the C library's debug symbols for that ABI.
leg i686 "32-bit x86, the host compiler with -m32: every test, each test program also under valgrind, the benchmark built" \
  g++-multilib libbenchmark-dev:i386 libc6-dbg:i386
# clang's libFuzzer and sanitizer runtimes for x86_64 and i386 come in the
# amd64 libclang-rt-14-dev, which clang only recommends.
leg fuzz "the fuzz target, x86_64 and 32-bit x86: clang, libFuzzer, ASan and UBSan, a seeded run" \
  clang libclang-rt-14-dev g++-multilib
# The flags distributions build with, and clang as the host compiler: a
# preset per row, run by distflags_rows below.
leg distflags "x86_64 with Ubuntu's and Fedora's flags (LTO, fat objects, hardening) and with clang, plain and ThinLTO: every test" \
  clang
# musl:i386 installs, but musl-dev:i386 does not (it depends on the i386
# compiler): run_leg unpacks it into build/ instead.
leg musl "x86_64 and 32-bit x86 against musl: every test but the GoogleTest suites, which need a C++ runtime" \
  musl musl-dev musl:i386 g++-multilib
# A leg for each cross row of cmake/architectures.txt, in the table's order.
# The cells, trimmed of blanks, go on as tab-separated fields; read merges
# runs of tabs, which no row has: the table's reader (its own test) refuses
# an empty cell.
while IFS=$'\t' read -r name build debian triplet _processor emulator bits endian _machine about; do
  [ "$build" = cross ] || continue
  cross_leg "$name" "$debian" "$triplet" "$name: $bits-bit $endian-endian $about, under $emulator"
done < <(awk -F '|' -v OFS='\t' '/^[^#]*[^#[:space:]]/ {
  for (i = 1; i <= NF; i++) gsub(/^[[:space:]]+|[[:space:]]+$/, "", $i)
  print }' cmake/architectures.txt)
# The proof of tests/proof/ in a clean trixie chroot, where CBMC is packaged;
# it needs root and installs its own tools, as the releases leg does.
leg proof "the proof: CBMC proves the shipped source against the rules for every name up to 33 bytes and every longer length, 64- and 32-bit, char signed and unsigned, and refuses six planted faults, in a clean trixie chroot"
# Other Debian releases, each in a clean chroot with its own tools; it needs
# root and installs its own tools (mmdebstrap), as the debian leg does.
leg releases "bullseye, trixie and sid in clean chroots: the x86_64 and i686 legs on trixie and sid, the plain build on bullseye"
# Last: the Debian packages built, checked and tested in clean chroots, as
# Debian's own pipeline does; it needs root and installs its own tools.
leg debian "the Debian packages in clean sid chroots (amd64, native i386, arm64 cross) and a trixie build: sid's lintian, blhc, autopkgtest, reprotest, piuparts"

# What every leg needs: cmake (which only recommends make), the compilers,
# GoogleTest prebuilt and as sources, and the tools of the install, manual
# page, flag, configure, ABI, Meson and memcheck tests.
common_packages=(cmake make g++ build-essential binutils libgtest-dev googletest pkgconf
  groff-base dpkg-dev ninja-build abigail-tools meson valgrind)

usage() {
  echo "usage: scripts/test.sh [LEG...]"
  echo "Runs the named test legs, or every leg in this order when none is named:"
  local name
  for name in "${legs[@]}"; do
    printf '  %-13s %s\n' "$name" "${leg_about[$name]}"
  done
  echo "As root on Debian it first installs what the legs need; -h, --help: this text."
  echo "--packages [LEG...]: print the packages every leg needs and those of the legs named."
}

selected=()
print_packages=
for arg in "$@"; do
  case $arg in
    -h | --help) usage && exit 0; exit 2 ;;
    --list) printf '%s\n' "${legs[@]}"; exit 0 ;;
    --packages) print_packages=1 ;;
    *)
      if [ -z "${leg_about[$arg]+set}" ]; then
        echo "scripts/test.sh: no leg named '$arg'" >&2
        usage >&2
        exit 2
      fi
      selected+=("$arg")
      ;;
  esac
done
[ "${#selected[@]}" -gt 0 ] || [ -n "$print_packages" ] || selected=("${legs[@]}")

wanted=("${common_packages[@]}")
for name in "${selected[@]}"; do
  # shellcheck disable=SC2206
  wanted+=(${leg_packages[$name]})
done
# For a machine that installs them its own way (the releases leg's chroot
# of a release whose CMake is too old for the presets).
if [ -n "$print_packages" ]; then
  printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++'
  exit 0
fi

# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh
install_missing "${wanted[@]}" || exit 1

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

# Ubuntu's flags, as its package builds get them: dpkg-buildflags with LTO
# and every hardening feature, and CPPFLAGS folded into the compile flags
# as debhelper does, for CMake does not read CPPFLAGS. CMake takes them
# from the environment at a fresh configure; the build and the tests
# then run from its cache alone.
ubuntu_lto() {
  local options="optimize=+lto hardening=+all" cppflags
  cppflags=$(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CPPFLAGS) &&
    CFLAGS="$cppflags $(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CFLAGS)" \
    CXXFLAGS="$cppflags $(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get LDFLAGS) \
    cmake --preset ubuntu-lto --fresh &&
    cmake --build --preset ubuntu-lto && ctest --preset ubuntu-lto
}

# The distflags leg: every row runs; the leg fails if any row failed.
distflags_rows() {
  local row start failed_rows=()
  for row in ubuntu-lto fedora-lto clang clang-lto; do
    echo "== row: $row"
    start=$SECONDS
    if [ "$row" = ubuntu-lto ]; then ubuntu_lto; else cmake --workflow --preset "$row"; fi ||
      failed_rows+=("$row")
    echo "== row $row: $((SECONDS - start)) s"
  done
  [ "${#failed_rows[@]}" -eq 0 ] || { echo "failed rows: ${failed_rows[*]}"; return 1; }
}

run_leg() {
  case $1 in
    fuzz) cmake --workflow --preset fuzz && cmake --workflow --preset fuzz-i686 ;;
    distflags) distflags_rows ;;
    version-bump) bash scripts/version_bump.sh ;;
    proof) bash scripts/proof/run.sh </dev/null ;;
    releases) bash scripts/releases/run.sh </dev/null ;;
    musl)
      cmake --workflow --preset musl && bash scripts/musl_i386_dev.sh build/musl-i386-dev &&
        cmake --workflow --preset musl-i686
      ;;
    debian) bash scripts/debian/pipeline.sh </dev/null ;;
    *) cmake --workflow --preset "$1" ;;
  esac
}

failed_legs=()
for name in "${selected[@]}"; do
  echo "== leg: $name (${leg_about[$name]})"
  run_leg "$name" || failed_legs+=("$name")
done
failed=${#failed_legs[@]}
passed=$((${#selected[@]} - failed))

echo "== legs run: ${selected[*]}"
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
