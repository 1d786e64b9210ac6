#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test.sh [LEG...]
# test.sh --list | --describe | --packages [LEG...] | --areas PRESET... | -h | --help
# Runs the test legs named, in the order given, or every leg in the order
# listed below when none is named. A leg is a CMake workflow preset of the
# same name (configure, build, test), but for the few that run_leg, in this
# file, runs its own way.
# It runs every leg named, then prints the legs that failed and fails if
# any did.
#
# On Debian as root it first installs whatever the legs to run lack; as any
# other user it names the packages to install and stops. A missing tool
# always fails the run: no leg is ever skipped.
#
#   --list                the legs' names, one a line, in the order they run
#   --describe            each leg's name, a tab and its one line on what
#                         it proves (the table in docs/testing.md says the same)
#   --packages [LEG...]   the packages every leg needs, and those of the legs
#                         named; installs nothing
#   --areas PRESET...     the areas (ctest labels) whose tests each preset
#                         must run, or the builds without one (plain)
#   -h, --help            this text, then the legs; installs and runs nothing
# A name that is not a leg is a usage error (exit status 2); so is a failed
# write of --help, --list or --describe.
set -u
cd "$(dirname "$0")/.." || exit 1

# The legs, in the order they run: each with one line on what it proves and
# the Debian packages it needs beyond the common ones. This list, with the
# cross rows of cmake/architectures.txt, is the one place they are written:
# --help and --describe print the lines, and the table of legs in
# docs/testing.md must name the same legs in the same order, each with its
# line whole (tests/repository/legs_table.sh). Adding a leg is a line here
# and its row there, whose last cell is the line.
legs=()
declare -A leg_about leg_packages

# The areas (ctest labels, tests/README.md) whose tests each preset of a
# leg must run; `plain` for the builds without a preset (version-bump,
# bullseye's), `user-build` for that leg's and `proof` for the proof leg's. After its tests, a leg
# fails, naming the area, when one of them ran no test
# (scripts/lib/areas.sh), so that a leg cannot pass empty.
# Analysis runs in x86_64 alone; memcheck neither cross-built nor sanitized;
# the repository's own facts, which no compiler, flag or target changes, in
# x86_64 and the plain builds alone (the test presets of the other builds
# leave them out); a cross leg (cross_leg below) runs the host areas.
host_areas="verdicts header binary abi configure example consumers"
declare -A preset_areas=(
  [x86_64]="$host_areas repository analysis memcheck" [plain]="$host_areas repository memcheck"
  [user-build]="$host_areas repository memcheck"
  [sanitize]=$host_areas [tsan]=$host_areas [i686]="$host_areas memcheck"
  [fuzz]=fuzz [fuzz-i686]=fuzz
  [ubuntu-lto]="$host_areas memcheck" [fedora-lto]="$host_areas memcheck"
  [clang]="$host_areas memcheck" [clang-lto]="$host_areas memcheck"
  [musl]="$host_areas memcheck" [musl-i686]="$host_areas memcheck" [proof]=proof)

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
  preset_areas[$1]=$host_areas
}
# First, the proof of tests/proof/ in a clean trixie chroot, where CBMC is
# packaged; it needs root and installs its own tools, as the releases leg
# does. It runs beside the legs after it (run_beside below).
leg proof "first, as root, beside the legs after it up to the releases leg: CBMC proves the shipped source against the rules for every name up to 33 bytes and every longer length, 64- and 32-bit, char signed and unsigned, and refuses six planted faults, in a clean trixie chroot"
leg x86_64 "x86_64, warnings as errors: every test, each test program also under valgrind's memcheck, clang-tidy and cppcheck over the library, shellcheck over the shell files, the static library, and a build (not a run) of the benchmark" \
  clang-tidy cppcheck libbenchmark-dev shellcheck
leg version-bump "the version raised in the header (the one place it is written) and in the changelog, in a copy of the sources: a plain x86_64 build with warnings as errors and every test but the slow ones (memcheck's runs, the flag table, the 4 GiB name), in which the version plays no part (scripts/version_bump.sh)"
# The tests as a package build or a user runs them, not as the presets do;
# it needs root to build as another user, and compiles its own locale.
leg user-build "as root, a plain x86_64 build as the user nobody, who cannot write the copy of the sources it builds, from a build folder whose path holds a blank and a non-ASCII byte, with Ninja, in the tr_TR.UTF-8 locale: every test but the slow ones, and nothing left in TMPDIR (scripts/user_build.sh)" \
  locales
leg sanitize "x86_64 with AddressSanitizer and UndefinedBehaviorSanitizer, any report failing it: every test but memcheck's, the reproducibility test, the static-library consumers and the flag table"
leg tsan "x86_64 with ThreadSanitizer, a data race failing it: every test but memcheck's, the reproducibility test, the static-library consumers, the 4 GiB name and the flag table"
# valgrind on 32-bit x86 needs the C library's debug symbols for that ABI.
leg i686 "32-bit x86 with the host compiler and -m32: every test as 32-bit programs, each test program also under valgrind's memcheck, the static library, and a build of the benchmark" \
  g++-multilib libbenchmark-dev:i386 libc6-dbg:i386
# clang's libFuzzer and sanitizer runtimes for x86_64 and i386 come in the
# amd64 libclang-rt-14-dev, which clang only recommends.
leg fuzz "the libFuzzer target under AddressSanitizer and UndefinedBehaviorSanitizer, built by clang for x86_64 (preset fuzz) and with -m32 (preset fuzz-i686): 2,000,000 inputs from seed 1 each, any finding failing it; and fuzz/build.sh run as a fuzzing service runs it" \
  clang libclang-rt-14-dev g++-multilib
# The flags distributions build with, and clang as the host compiler: a
# preset per row, run by distflags_rows below.
leg distflags "every test in four x86_64 builds, a preset each: ubuntu-lto and fedora-lto with those distributions' flags (LTO, fat objects, hardening), clang as the host compiler, and clang-lto with ThinLTO; the flag table in clang's alone, the others having x86_64's compiler or clang's" \
  clang
# musl:i386 installs, but musl-dev:i386 does not (it depends on the i386
# compiler): run_leg unpacks it into build/ instead.
leg musl "x86_64 and 32-bit x86 against musl (presets musl and musl-i686), shared and static: every test but those that need a C++ runtime (the GoogleTest suites, the allocation and signal tests) and the --coverage export check" \
  musl musl-dev musl:i386 g++-multilib
# A leg for each cross row of cmake/architectures.txt, in the table's order.
# The cells, trimmed of blanks, go on as tab-separated fields; read merges
# runs of tabs, which no row has: the table's reader (its own test) refuses
# an empty cell.
while IFS=$'\t' read -r name build debian triplet _processor emulator bits endian _machine about; do
  [ "$build" = cross ] || continue
  cross_leg "$name" "$debian" "$triplet" "$bits-bit $endian-endian $about, under $emulator"
done < <(awk -F '|' -v OFS='\t' '/^[^#]*[^#[:space:]]/ {
  for (i = 1; i <= NF; i++) gsub(/^[[:space:]]+|[[:space:]]+$/, "", $i)
  print }' cmake/architectures.txt)
# Other Debian releases, each in a clean chroot with its own tools; it needs
# root and installs its own tools (mmdebstrap), as the debian leg does.
leg releases "as root, beside the debian leg: Debian 11, 13 and unstable in clean amd64 chroots, each with its own compiler, CMake, GoogleTest and analyzers: the plain build and a parent project on Debian 11, the x86_64 and i686 legs on the others"
# Last: the Debian packages built, checked and tested in clean chroots, as
# Debian's own pipeline does; it needs root and installs its own tools.
leg debian "last, as root: the Debian packages built and tested in clean chroots of the changelog's release (sid) for amd64 and native i386, cross-built for arm64, built again on trixie and without tests on bookworm, and checked: fields and files, lintian, blhc, autopkgtest, reprotest, piuparts"

# What every leg needs: cmake (which only recommends make), the compilers,
# GoogleTest prebuilt and as sources, and the tools of the install, manual
# page, flag, configure, ABI, Meson and memcheck tests.
common_packages=(cmake make g++ build-essential binutils libgtest-dev googletest pkgconf
  groff-base dpkg-dev ninja-build abigail-tools meson valgrind)

# usage: the header above, then the legs. Built whole first and written
# once, so that the write's status is the status of the whole text.
usage() {
  local text name
  text=$(bash scripts/print_header.sh scripts/test.sh &&
    echo && echo "The legs, in the order they run:" &&
    for name in "${legs[@]}"; do printf '  %-13s %s\n' "$name" "${leg_about[$name]}"; done) ||
    return 2
  printf '%s\n' "$text"
}

# --areas PRESET...: the areas each preset's tests must run; for the legs
# that run builds of their own (scripts/version_bump.sh, the releases leg).
if [ "${1:-}" = --areas ]; then
  for name in "${@:2}"; do
    [ -n "${preset_areas[$name]+set}" ] || { echo "scripts/test.sh: no areas named for '$name'" >&2; exit 2; }
    echo "${preset_areas[$name]}"
  done
  exit 0
fi

selected=()
print_packages=
for arg in "$@"; do
  case $arg in
    -h | --help) usage && exit 0; exit 2 ;;
    --list) printf '%s\n' "${legs[@]}" && exit 0; exit 2 ;;
    --describe)
      for name in "${legs[@]}"; do printf '%s\t%s\n' "$name" "${leg_about[$name]}"; done | cat && exit 0
      exit 2
      ;;
    --packages) print_packages=1 ;;
    *)
      if [ -z "${leg_about[$arg]+set}" ]; then
        echo "scripts/test.sh: no leg named '$arg'; scripts/test.sh --list names them" >&2
        exit 2
      fi
      selected+=("$arg")
      ;;
  esac
done
[ "${#selected[@]}" -gt 0 ] || [ -n "$print_packages" ] || selected=("${legs[@]}")

wanted=("${common_packages[@]}")
for name in "${selected[@]}"; do
  # shellcheck disable=SC2206 # a leg's packages, a word each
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
    cmake --build --preset ubuntu-lto && carries_cppflags "$cppflags" && ctest --preset ubuntu-lto &&
    areas_ran build/ubuntu-lto ubuntu-lto
}
# carries_cppflags FLAGS: the library's compile line holds each of FLAGS,
# what dpkg-buildflags gave as CPPFLAGS: folded in above, they would
# otherwise go missing unseen, the project's own _FORTIFY_SOURCE filling in.
carries_cppflags() {
  local line flag
  line="$(grep '"command"' build/ubuntu-lto/compile_commands.json | grep -F 'installer/SQLValidDSN.cpp') "
  for flag in $1; do
    case $line in
      *" $flag "*) ;;
      *) echo "ubuntu-lto: the library's compile line lacks $flag, one of dpkg-buildflags' CPPFLAGS: $line"; return 1 ;;
    esac
  done
  echo "ubuntu-lto: the library's compile line carries dpkg-buildflags' CPPFLAGS: $1"
}

# The distflags leg: every row runs; the leg fails if any row failed.
distflags_rows() {
  local row start failed_rows=()
  for row in ubuntu-lto fedora-lto clang clang-lto; do
    echo "== row: $row"
    start=$SECONDS
    if [ "$row" = ubuntu-lto ]; then ubuntu_lto; else workflow "$row"; fi ||
      failed_rows+=("$row")
    echo "== row $row: $((SECONDS - start)) s"
  done
  [ "${#failed_rows[@]}" -eq 0 ] || { echo "failed rows: ${failed_rows[*]}"; return 1; }
}

# areas_ran BUILD_DIR PRESET: the areas PRESET's tests must run ran tests.
areas_ran() {
  [ -n "${preset_areas[$2]+set}" ] || { echo "scripts/test.sh names no areas for the preset $2"; return 1; }
  # shellcheck disable=SC2086 # the preset's areas, a word each
  bash scripts/lib/areas.sh "$1" ${preset_areas[$2]}
}
# workflow PRESET: the workflow preset, then its areas.
workflow() { cmake --workflow --preset "$1" && areas_ran "build/$1" "$1"; }

run_leg() {
  case $1 in
    fuzz) workflow fuzz && workflow fuzz-i686 ;;
    distflags) distflags_rows ;;
    version-bump) bash scripts/version_bump.sh && areas_ran build/version-bump/build plain ;;
    user-build) read -ra areas <<<"${preset_areas[user-build]}" && bash scripts/user_build.sh "${areas[@]}" ;;
    proof) bash scripts/proof/run.sh </dev/null ;;
    releases) bash scripts/releases/run.sh </dev/null ;;
    musl) workflow musl && bash scripts/musl_i386_dev.sh build/musl-i386-dev && workflow musl-i686 ;;
    debian) bash scripts/debian/pipeline.sh </dev/null ;;
    *) workflow "$1" ;;
  esac
}

# The legs that make chroots and run mostly in them, proof and releases,
# run beside the legs after them: each starts in the background when a leg
# follows it, and the runner waits for it before the next such leg starts,
# or at the end, and then prints its output whole. The proof's model
# checker fills the time the host and cross legs' serial steps (each
# configure, the last test of a run) leave a core idle, and the releases
# leg's chroots, which wait on downloads and installs, run beside the
# debian leg's; each fills the other's waits. A background leg runs in a
# process group of its own, its output to build/LEG-leg.log and its exit
# status to build/LEG-leg.status (a status read from `wait` minutes later
# is only as good as the shell's memory of a process ID:
# scripts/lib/jobs.sh). An interrupt of the runner ends it too, and waits
# while it cleans up.
beside=()
run_beside() { # run_beside NAME
  mkdir -p build
  rm -f "build/$1-leg.status"
  set -m
  { run_leg "$1"; echo "$?" >"build/$1-leg.status"; } >"build/$1-leg.log" 2>&1 </dev/null &
  beside=("$1" "$!")
  set +m
  echo "== leg: $1, beside the legs after it (${leg_about[$1]}); log: build/$1-leg.log, shown when it ends"
}
join_beside() {
  [ "${#beside[@]}" -gt 0 ] || return 0
  local name=${beside[0]} status=255
  wait "${beside[1]}" 2>/dev/null
  [ -s "build/$name-leg.status" ] && read -r status <"build/$name-leg.status"
  echo "== leg: $name, beside the legs above, ended with exit status $status"
  cat "build/$name-leg.log"
  [ "$status" -eq 0 ] || failed_legs+=("$name")
  beside=()
}
stop_beside() { # stop_beside STATUS: an interrupt's end
  if [ "${#beside[@]}" -gt 0 ]; then
    kill -TERM -- "-${beside[1]}" 2>/dev/null
    wait "${beside[1]}" 2>/dev/null
    echo "== leg: ${beside[0]}, beside the legs above, ended by the interrupt; log: build/${beside[0]}-leg.log"
  fi
  exit "$1"
}
trap 'stop_beside 130' INT
trap 'stop_beside 143' TERM
trap 'stop_beside 129' HUP

failed_legs=()
for i in "${!selected[@]}"; do
  name=${selected[$i]}
  case $name in
    proof | releases)
      join_beside
      if [ $((i + 1)) -lt "${#selected[@]}" ]; then
        run_beside "$name"
        continue
      fi
      ;;
  esac
  echo "== leg: $name (${leg_about[$name]})"
  run_leg "$name" || failed_legs+=("$name")
done
join_beside
failed=${#failed_legs[@]}
passed=$((${#selected[@]} - failed))

echo "== legs run: ${selected[*]}"
[ "$failed" -eq 0 ] || echo "failed legs: ${failed_legs[*]}"
echo "legs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
