#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# debian.sh
# The debian leg (cmake/legs.txt says what it proves): the packages of scripts/package.sh built
# in clean chroots of the changelog's release and of the others its steps name, checked by
# Debian's own tools, and judged by the packaging area (tests/packaging/) in the step
# `packaging`, once every build and install has ended. Its steps assert nothing of their own:
# each reads a checker's verdict or fails when one of its commands does.
# As root on Debian; it installs the tools it lacks. Packages and reports go to build/debian/,
# each step's log to build/logs/debian/<step>.log; the chroots, and every mount made in them,
# go when the leg ends, also when it fails. A failed step fails the leg, by name.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
unset TMPDIR

# shellcheck source=scripts/lib/chroot_leg.sh
source scripts/lib/chroot_leg.sh
# The chroots' /proc, /sys and /dev are mounted in namespaces of their own.
private_mounts debian || exit 1
# The tools of the leg, then those of the packaging tests' configure and
# checks.
chroot_leg debian mmdebstrap arch-test autopkgtest reprotest piuparts blhc debhelper dpkg-dev xz-utils git \
  cmake make g++ libgtest-dev binutils pkgconf

# The release the changelog names, by its code name, and one more release
# the packages must build on, with the tests run.
# shellcheck source=scripts/lib/releases.sh
source scripts/lib/releases.sh
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1
distribution=$(dpkg-parsechangelog -l debian/changelog -S Distribution)
case $distribution in
  unstable) suite=$unstable ;;
  UNRELEASED | experimental | "") echo "debian/changelog names '$distribution': no chroot to build in"; exit 1 ;;
  *) suite=$distribution ;;
esac
also=$stable
# dh copies the nocheck profile into DEB_BUILD_OPTIONS on every release, and
# sid's debhelper also configures with BUILD_TESTING off under the option;
# bookworm's does not, so there the nocheck handling of debian/rules alone
# decides.
nocheck_suite=$oldstable
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
dsc=odbc-installer_$version.dsc
orig=odbc-installer_${version%-*}.orig.tar.xz

out=$root/build/debian
logs=$root/build/logs/debian
rm -rf "$out"
mkdir -p "$logs"
# ns DIR COMMAND...: COMMAND on the host, in mount and PID namespaces of
# its own with the chroot DIR's /proc, /sys and /dev mounted (ns.sh).
ns() { unshare --mount --pid --fork --kill-child --propagation private "$root/scripts/debian/ns.sh" "$@"; }
# in_chroot DIR STEP [ARG...]: a step of in_chroot.sh, inside the chroot.
in_chroot() { local dir=$1; shift; ns "$dir" chroot "$dir" sh /build/in_chroot.sh "$@"; }

# fresh_chroot TARBALL DIR: a clean chroot, with the host's resolver and
# the source package in /build. A step removes its chroot when it is done
# with it, so that the disk's work spreads over the leg rather than piling
# up at its end.
fresh_chroot() {
  mkdir -p "$2"
  tar -C "$2" -xf "$1"
  cp /etc/resolv.conf "$2/etc/resolv.conf"
  mkdir -p "$2/build"
  cp "$out/source/"*.dsc "$out/source/"*.tar.xz scripts/debian/in_chroot.sh "$2/build/"
}

# Steps run in the background, each with its own log and stopping at its
# first failed command; a phase waits for its steps, each reported with its
# own time, and stops the leg when one failed.
failed=()
start() { job_start "$1" "$logs/$1.log" "${@:2}"; }
# meaning STEP STATUS: what the step's exit status says; an autopkgtest
# step's is autopkgtest's own (autopkgtest(1), "EXIT STATUS").
meaning() {
  case $1:$2 in
    autopkgtest*:2) echo "autopkgtest: a test was skipped" ;;
    autopkgtest*:4) echo "autopkgtest: a test failed" ;;
    autopkgtest*:6) echo "autopkgtest: a test failed and one was skipped" ;;
    autopkgtest*:8) echo "autopkgtest: no test ran" ;;
    autopkgtest*:12 | autopkgtest*:14) echo "autopkgtest: the package could not be installed" ;;
    autopkgtest*:16) echo "autopkgtest: the testbed failed" ;;
    autopkgtest*:20) echo "autopkgtest: an unexpected failure of its own" ;;
    *:255) echo "the step ended without writing its status: killed" ;;
    *) if [ "$2" -gt 128 ]; then echo "killed by signal $(($2 - 128))"; else echo "a command of the step failed"; fi ;;
  esac
}
finish() {
  local name
  job_wait "$@"
  for name in "$@"; do
    if [ "${job_status[$name]}" -eq 0 ]; then
      echo "ok     $name (${job_seconds[$name]} s)"
    else
      echo "FAILED $name (${job_seconds[$name]} s, exit status ${job_status[$name]}:" \
        "$(meaning "$name" "${job_status[$name]}")), log: $logs/$name.log"
      tail -n 40 "$logs/$name.log" | sed 's/^/  | /'
      failed+=("$name")
    fi
  done
  if [ "${#failed[@]}" -gt 0 ]; then
    echo "debian leg: failed: ${failed[*]}"
    exit 1
  fi
}

debs() { ls "$out/$1"/libodbc-installer1_*.deb "$out/$1"/libodbc-installer-dev_*.deb; }

# products DIR: what a build leaves in a checkout DIR: the packages in
# build/, debhelper's build folders of two architectures, and its files in
# debian/.
products() {
  mkdir -p "$1/build/packages/amd64" "$1/obj-x86_64-linux-gnu" "$1/obj-i686-linux-gnu" "$1/debian/tmp"
  echo product >"$1/build/packages/amd64/libodbc-installer1_${version}_amd64.deb"
  echo product >"$1/obj-x86_64-linux-gnu/CMakeCache.txt"
  echo product >"$1/obj-i686-linux-gnu/CMakeCache.txt"
  echo product >"$1/debian/tmp/product"
  echo product >"$1/debian/files"
}

# commit_all DIR MESSAGE: every file of the git checkout DIR committed.
commit_all() {
  git -C "$1" add -A
  git -C "$1" -c user.name=pipeline -c user.email=pipeline@odbc-installer.invalid commit -q -m "$2"
}

# variant NAME DIR: the source package in DIR (its upstream tarball, Debian
# tarball and .dsc) kept as the variant NAME, in $out/source-variants/NAME,
# where the packaging test source_variants compares it with the others.
variant() {
  mkdir -p "$out/source-variants/$1"
  cp "$2/$orig" "$2/odbc-installer_$version.debian.tar.xz" "$2/$dsc" "$out/source-variants/$1/"
}

# The source package, from a git checkout of a copy of the work tree as it
# stands: built once (committed, the one the leg builds from), then again
# after the checkout has been built and worked in, with build products,
# untracked files and an uncommitted change (built-checkout); then by
# dpkg-buildpackage -S in the built checkout itself (in-checkout); then
# outside git (outside-git), and vendored inside another git repository
# (vendored). Each is kept as a variant; a variant that cannot be made
# fails the step.
source_package() {
  local copy=$work/checkout
  scripts/copy_sources.sh "$root" "$copy"
  git -C "$copy" init -q
  commit_all "$copy" sources
  "$copy/scripts/package.sh" --source
  variant committed "$copy/build/packages"
  mkdir -p "$out/source"
  cp "$copy/build/packages/"* "$out/source/"

  products "$copy"
  echo notes >"$copy/my-notes.txt"
  echo notes >"$copy/debian/my-notes"
  echo change >>"$copy/README.md"
  "$copy/scripts/package.sh" --source
  variant built-checkout "$copy/build/packages"

  # As a maintainer runs it in a checkout that has been built: the build
  # folders left there (build/, and obj-i686-linux-gnu/, which an amd64
  # clean keeps) are no upstream change.
  git -C "$copy" checkout -q README.md
  rm -f "$copy/my-notes.txt" "$copy/debian/my-notes"
  cp "$out/source/$orig" "$work/"
  if ! (cd "$copy" && dpkg-buildpackage -S -d -us -uc) >"$work/in-checkout.log" 2>&1; then
    tail -n 20 "$work/in-checkout.log"
    echo "dpkg-buildpackage -S fails in a checkout that has been built"
    return 1
  fi
  variant in-checkout "$work"

  products "$copy"
  rm -rf "$copy/.git"
  "$copy/scripts/package.sh" --source
  variant outside-git "$copy/build/packages"

  # Inside another repository that fetches it into an ignored third_party/
  # folder, as a user's project may: the files of the copy, not the outer
  # repository's HEAD, which holds none of them.
  local outer=$work/outer vendored=$work/outer/third_party/odbc-installer
  mkdir -p "${vendored%/*}"
  mv "$copy" "$vendored"
  echo outer >"$outer/README"
  echo third_party/ >"$outer/.gitignore"
  git -C "$outer" init -q
  commit_all "$outer" outer
  "$vendored/scripts/package.sh" --source
  variant vendored "$vendored/build/packages"
}

# tarball VARIANT ARCH SUITE FILE: a chroot tarball from the machine's
# sources for SUITE.
tarball() {
  scripts/lib/suite_sources.sh "$3" >"$work/$3-$2-$1.sources"
  mmdebstrap --variant="$1" --arch="$2" --aptopt='Acquire::Check-Valid-Until "false"' \
    "$3" "$4" "$work/$3-$2-$1.sources"
}

# build NAME TARBALL [ARCH]: build-dep and dpkg-buildpackage with the tests
# run, in a clean chroot, natively or, given ARCH, cross-built for it. The
# native amd64 build of the changelog's release also writes the full
# .changes, source and binaries together, into $out/full.
build() {
  local name=$1 dir=$work/$1 host=${3:-} arch
  fresh_chroot "$2" "$dir"
  [ -z "$host" ] || in_chroot "$dir" cross "$host"
  in_chroot "$dir" build "$dsc" "$jobs" ${host:+"$host"}
  [ "$name" != amd64 ] || in_chroot "$dir" full-changes
  arch=$(sed -n 's/^Architecture: //p' "$dir/build/"*_*.changes | head -n 1)
  mkdir -p "$out/$name"
  cp "$dir/build/"*.deb "$dir/build/"*.buildinfo "$dir/build/"*_"$arch".changes "$out/$name/"
  cp "$dir/build/build.log" "$out/$name/odbc-installer_${version}_$arch.build"
  if [ "$name" = amd64 ]; then
    mkdir -p "$out/full"
    cp "$out/source/"*.dsc "$out/source/"*.tar.xz "$out/$name/"*.deb "$out/$name/"*.buildinfo "$out/full/"
    cp "$dir/build/full.changes" "$out/full/odbc-installer_${version}_amd64.changes"
  fi
  rm -rf --one-file-system "$dir"
}

# nocheck: in a $nocheck_suite chroot with only the build dependencies of
# the nocheck profile, one build with the nocheck option alone (-d:
# dpkg-buildpackage would ask for the build dependencies outside the
# profile) and one with the profile alone. What the chroot has installed
# then is recorded in $out/nocheck-installed.txt, a package and its state a
# line, where the packaging test nocheck_deps requires that GoogleTest is
# not among them.
nocheck() {
  local dir=$work/nocheck kind
  fresh_chroot "$work/buildd-$nocheck_suite.tar" "$dir"
  in_chroot "$dir" nocheck-deps "$dsc"
  # shellcheck disable=SC2016 # the format is dpkg-query's
  ns "$dir" chroot "$dir" dpkg-query -W -f='${Package} ${db:Status-Status}\n' >"$out/nocheck-installed.txt"
  for kind in option profile; do
    in_chroot "$dir" nocheck "$kind" "$dsc" "$jobs"
    mkdir -p "$out/nocheck-$kind"
    cp "$dir/build/$kind/"*.deb "$out/nocheck-$kind/"
    cp "$dir/build/$kind/build.log" "$out/nocheck-$kind/odbc-installer_${version}_amd64.build"
  done
  rm -rf --one-file-system "$dir"
}

# reprotest: two builds in a clean chroot that has the build dependencies,
# apart in every way reprotest varies but the host name and the user,
# which need a sudo that refuses to be used as reprotest asks. They build
# with the nocheck profile: the tests run in the four builds above, and
# what is compared is the packages, which the tests do not make (the
# nocheck builds must ship the same files).
reprotest_dsc() {
  local dir=$work/reprotest
  fresh_chroot "$work/buildd-amd64.tar" "$dir"
  in_chroot "$dir" reprotest-deps "$dsc"
  local status=0
  ns "$dir" reprotest --vary=+all,-domain_host,-user_group --min-cpus="$(((jobs + 1) / 2))" \
    --append-build-command=-Pnocheck \
    --store-dir="$out/reprotest" "$out/source/$dsc" -- chroot "$dir" >"$work/reprotest.log" 2>&1 ||
    status=$?
  tail -n 40 "$work/reprotest.log"
  cp "$work/reprotest.log" "$out/reprotest.log"
  rm -rf --one-file-system "$dir"
  [ "$status" -eq 0 ] && grep -q '^Reproduction successful' "$work/reprotest.log"
}

# autopkgtest_run ARCH [TEST]: the autopkgtests in a clean chroot, all of
# them or TEST alone, which must then pass with only what it names.
autopkgtest_run() {
  local arch=$1 name=autopkgtest-$1${2:+-$2} dir
  dir=$work/$name
  fresh_chroot "$work/buildd-$arch.tar" "$dir"
  # shellcheck disable=SC2046 # the packages' files, a word each
  ns "$dir" autopkgtest ${2:+--test-name="$2"} --setup-commands='apt-get update -qq' \
    --output-dir="$out/$name" "$out/source/$dsc" $(debs "$arch") -- chroot "$dir"
  rm -rf --one-file-system "$dir"
}

# piuparts: install, remove and purge, with nothing left. debconf leaves
# /var/cache/debconf/tmp.ci/ after any installation through apt on sid,
# whatever the package; bookworm's piuparts does not know it yet.
piuparts_run() {
  mkdir -p "$work/piuparts-$1"
  # shellcheck disable=SC2046 # the packages' files, a word each
  unshare --mount --propagation private piuparts -b "$work/minbase-$1.tar.gz" -d "$suite" \
    --ignore=/var/cache/debconf/tmp.ci/ --keep-sources-list -t "$work/piuparts-$1" $(debs "$1")
}

# The amd64 and i386 packages installed side by side, as Multi-Arch: same
# promises (the files both ship, the header, the manual page and the docs,
# must be the same bytes, or dpkg refuses the second), then purged
# together. What the chroot held after each (the packages' files and
# states, what is left) is recorded in $out/coinstall/, where the
# packaging test coinstall requires both libraries of each architecture
# installed and nothing of theirs left.
coinstall() {
  local dir=$work/coinstall
  fresh_chroot "$work/minbase-amd64.tar.gz" "$dir"
  mkdir -p "$dir/debs"
  # shellcheck disable=SC2046 # the packages' files, a word each
  cp $(debs amd64) $(debs i386) "$dir/debs/"
  in_chroot "$dir" coinstall
  mkdir -p "$out/coinstall"
  cp "$dir/build/coinstall/"* "$out/coinstall/"
  rm -rf --one-file-system "$dir"
}

# lintian of the changelog's release, in a chroot of its own; the uploads
# are copied into it under /uploads.
lintian_chroot() {
  fresh_chroot "$work/buildd-amd64.tar" "$work/lintian"
  in_chroot "$work/lintian" lintian
}
# Three tags, each one that cannot be mended here, are left out: initial-upload-closes-no-bugs
# (a first upload closes the bug that announced the package in Debian, and there is none to
# name), package-uses-old-debhelper-compat-version (compat 13 is the newest bookworm's
# debhelper offers as stable) and debian-watch-file-is-missing (the releases are made from this
# tree by scripts/package.sh and published on no site a watch file could read).
lintian_run() {
  local tags status=0
  tags=$(ns "$work/lintian" chroot "$work/lintian" lintian --pedantic -I -E --display-experimental \
    --suppress-tags initial-upload-closes-no-bugs,package-uses-old-debhelper-compat-version,debian-watch-file-is-missing \
    "/uploads/$1") || status=$?
  [ -z "$tags" ] && [ "$status" -eq 0 ] && echo "lintian: nothing to say on $1" && return 0
  echo "$tags"
  echo "lintian has something to say on $1 (exit status $status)"
  return 1
}

# packaging_tests: the leg's areas (its leg in cmake/legs.txt: the
# packaging area of tests/) on what the leg built, in a configure of the
# sources that names $out as the folder of built packages (nothing is
# built: its checks are shell scripts); then the check of what ran against
# the row.
packaging_tests() {
  local build=$out/packaging label
  label="^($(tr ' ' '|' <<<"${leg_areas[debian]}"))\$"
  cmake -S "$root" -B "$build" -DBUILD_TESTING=ON -DODBC_INSTALLER_DEBIAN_PACKAGES="$out"
  ctest --test-dir "$build" -L "$label" --output-on-failure
  leg_areas_ran debian "$build"
}

blhc_run() {
  blhc --all --debian "$1" && echo "blhc: nothing to report on ${1##*/}"
}

echo "== debian leg: $suite (and a build on $also, nocheck on $nocheck_suite), $jobs cores"
start source source_package
finish source

start buildd-amd64 tarball buildd amd64 "$suite" "$work/buildd-amd64.tar"
start buildd-i386 tarball buildd i386 "$suite" "$work/buildd-i386.tar"
start minbase-amd64 tarball minbase amd64 "$suite" "$work/minbase-amd64.tar.gz"
start minbase-i386 tarball minbase i386 "$suite" "$work/minbase-i386.tar.gz"
start "buildd-$also" tarball buildd amd64 "$also" "$work/buildd-$also.tar"
start "buildd-$nocheck_suite" tarball buildd amd64 "$nocheck_suite" "$work/buildd-$nocheck_suite.tar"
# What needs only the amd64 chroot starts as soon as it is there.
finish buildd-amd64
start reprotest reprotest_dsc
start amd64 build amd64 "$work/buildd-amd64.tar"
start arm64 build arm64 "$work/buildd-amd64.tar" arm64
start lintian-chroot lintian_chroot
finish buildd-i386 minbase-amd64 minbase-i386 "buildd-$also" "buildd-$nocheck_suite"
start nocheck nocheck

start i386 build i386 "$work/buildd-i386.tar"
start "$also" build "$also" "$work/buildd-$also.tar"
finish amd64 i386 arm64 "$also" nocheck lintian-chroot

# coinstall first: the packaging step reads its records.
start coinstall coinstall
steps=(coinstall)
mkdir -p "$work/lintian/uploads"
cp -R "$out/source" "$out/full" "$out/amd64" "$out/i386" "$out/arm64" "$work/lintian/uploads/"
for upload in source/odbc-installer_${version}_source full/odbc-installer_${version}_amd64; do
  start "lintian-${upload%%/*}" lintian_run "$upload.changes"
  steps+=("lintian-${upload%%/*}")
done
for arch in amd64 i386 arm64 "$also"; do
  changes=$(ls "$out/$arch/"*.changes)
  start "blhc-$arch" blhc_run "$out/$arch/odbc-installer_${version}_"*.build
  steps+=("blhc-$arch")
  [ "$arch" = "$also" ] && continue
  start "lintian-$arch" lintian_run "$arch/${changes##*/}"
  steps+=("lintian-$arch")
done
for test in $(sed -n 's/^Tests: *//p' debian/tests/control | tr ',' ' '); do
  start "autopkgtest-amd64-$test" autopkgtest_run amd64 "$test"
  steps+=("autopkgtest-amd64-$test")
done
start autopkgtest-i386 autopkgtest_run i386
steps+=(autopkgtest-i386)
for arch in amd64 i386; do
  start "piuparts-$arch" piuparts_run "$arch"
  steps+=("piuparts-$arch")
done
# The packaging tests judge the records of every step before them, so they
# start once coinstall has ended, whatever its status: a record it could
# not make fails its test too, and the other tests still have their say.
job_wait coinstall
start packaging packaging_tests
steps+=(packaging)
finish "${steps[@]}" reprotest

echo "debian leg: every step passed in $SECONDS s; packages in $out, logs in $logs"
