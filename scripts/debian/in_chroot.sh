#!/bin/sh
# SPDX-License-Identifier: MIT
# in_chroot.sh STEP [ARG...]
# The debian leg's steps inside a clean chroot, from /build beside the source package:
#   cross ARCH             the cross compiler and C library for ARCH
#   build DSC JOBS [ARCH]  the build dependencies, then the package built with its
#                          tests (for ARCH: cross) in /build/tree, log /build/build.log
#   full-changes           that build's source and binaries in /build/full.changes
#   nocheck-deps DSC       the build dependencies of the nocheck profile
#   nocheck KIND DSC JOBS  a nocheck build in /build/KIND, KIND option or profile alone
#   reprotest-deps DSC     what reprotest varies with, and the build dependencies
#   coinstall              /debs' amd64 and i386 packages installed side by side, then
#                          purged, recorded in /build/coinstall/{installed,states,left}
#   lintian                lintian itself; prints its version
# Each stops at its first failed command; none judges what it records.
set -eu
# Not scripts/lib/opening.sh: this file runs alone, by sh, in the chroot.
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../print_header.sh" "$0" ;;
esac
step=${1:-}
[ $# -gt 0 ] && shift
quiet_install() { apt-get install -y -qq --no-install-recommends "$@" >/dev/null; }
# built LOG COMMAND...: COMMAND's output to LOG, whose end is shown if it fails.
built() {
  log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 60 "$log"; exit 1; }
}

case $step in
  cross)
    dpkg --add-architecture "$1"
    apt-get update -qq
    quiet_install "crossbuild-essential-$1" "libc6-dev:$1"
    ;;
  build)
    dsc=$1 jobs=$2
    cd /build
    apt-get update -qq
    apt-get build-dep -y -qq ${3:+-a "$3"} "./$dsc" >/dev/null
    dpkg-source -x "$dsc" tree >/dev/null
    cd tree
    built ../build.log env DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage ${3:+-a "$3"} -us -uc -b
    ;;
  full-changes)
    cd /build/tree
    dpkg-genchanges --build=full -O../full.changes >/dev/null
    ;;
  nocheck-deps)
    cd /build
    apt-get update -qq
    apt-get build-dep -y -qq -Pnocheck "./$1" >/dev/null
    ;;
  nocheck)
    kind=$1 dsc=$2 jobs=$3
    mkdir "/build/$kind"
    cd "/build/$kind"
    dpkg-source -x "../$dsc" tree >/dev/null
    cd tree
    unset DEB_BUILD_PROFILES
    case $kind in
      option) built ../build.log env DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b -d ;;
      profile) built ../build.log env DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b -Pnocheck ;;
      *) echo "nocheck: no kind $kind" >&2; exit 2 ;;
    esac
    ;;
  reprotest-deps)
    cd /build
    apt-get update -qq
    quiet_install disorderfs faketime locales-all
    apt-get build-dep -y -qq "./$1" >/dev/null
    ;;
  coinstall)
    records=/build/coinstall
    mkdir -p "$records"
    # found FILE: the chroot's own paths named after the packages, but for
    # /debs and /build, sorted into FILE.
    found() {
      find / -xdev \( -path /debs -o -path /build \) -prune -o \
        \( -name '*odbc_installer*' -o -name '*odbc-installer*' \) -print >"$1"
      sort -o "$1" "$1"
    }
    dpkg --add-architecture i386
    apt-get update -qq
    quiet_install ./debs/*.deb
    found "$records/installed"
    dpkg-query -W -f='${Package}:${Architecture} ${db:Status-Status}\n' 'libodbc-installer*' >"$records/states"
    apt-get purge -y -qq libodbc-installer1:amd64 libodbc-installer1:i386 \
      libodbc-installer-dev:amd64 libodbc-installer-dev:i386 >/dev/null
    found "$records/left"
    echo "amd64 and i386 installed side by side and purged; recorded in $records:"
    wc -l "$records"/*
    ;;
  lintian)
    apt-get update -qq
    quiet_install lintian
    lintian --version
    ;;
  *)
    echo "usage: $0 STEP [ARG...]; the steps are in its header (--help)" >&2
    exit 2
    ;;
esac
