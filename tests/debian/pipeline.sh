#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# pipeline.sh
# The debian leg: the packages checked as Debian's packaging teams check a
# package on every push. From the source package of scripts/package.sh it
# builds in clean bookworm chroots (amd64 and native i386, and arm64
# cross-built in the amd64 one), checks each architecture's packages
# against tests/debian/check_packages.sh, runs lintian on the source and
# every binary upload, blhc on every build log, the autopkgtests and
# piuparts in clean chroots, the amd64 and i386 packages installed side
# by side, reprotest on the .dsc, and a nocheck build, which must compile
# no test program.
#
# It runs as root on Debian and installs the tools it lacks. The chroots
# come from the machine's own apt sources, as apt's configuration names
# them. Packages, logs and reports go to build/debian/; the chroots live in
# a temporary folder that goes, with every mount made in it, when the leg
# ends, also when it fails. Any failed step fails the leg, by name.
set -u
case ${1:-} in
  -h | --help) exec "$(dirname "$0")/../../scripts/print_header.sh" "$0" ;;
  "") ;;
  *) echo "usage: $0" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/../.."
root=$(pwd)
suite=bookworm
jobs=$(nproc 2>/dev/null || echo 2)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
unset TMPDIR

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "the debian leg runs as root on Debian: it makes chroots and installs what it lacks"
  exit 1
fi

# Tools: only the missing ones, since asking apt for an installed package
# may upgrade it.
tools=(mmdebstrap arch-test autopkgtest reprotest piuparts blhc lintian debhelper dpkg-dev
  xz-utils)
missing=()
for tool in "${tools[@]}"; do
  dpkg-query -W -f='${db:Status-Status}\n' "$tool" 2>/dev/null | grep -qx installed || missing+=("$tool")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "== installing: ${missing[*]}"
  apt-get update -qq &&
    apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends "${missing[@]}" >/dev/null ||
    { echo "could not install: ${missing[*]}"; exit 1; }
fi

# The machine's apt sources, where its apt configuration says they are.
eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
parts=${parts%/}
sources=()
[ -s "${list:-}" ] && grep -q '^[[:space:]]*deb[[:space:]]' "$list" && sources+=("$list")
for file in "${parts:-/nonexistent}"/*.sources "${parts:-/nonexistent}"/*.list; do
  [ -s "$file" ] && sources+=("$file")
done
[ "${#sources[@]}" -gt 0 ] || { echo "apt names no sources on this machine"; exit 1; }

out=$root/build/debian
logs=$out/logs
rm -rf "$out"
mkdir -p "$logs"
work=$(mktemp -d /var/tmp/odbc-installer-debian.XXXXXX)

# Everything this leg started goes, then every mount below the work
# folder (the namespaces take their mounts with them; this is for the
# rest), then the folder.
pids=()
cleanup() {
  local pid mount
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  for mount in $(awk -v w="$work" '$5 == w || index($5, w "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r); do
    umount -l "$mount"
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ns DIR COMMAND...: runs COMMAND on the host in mount and PID namespaces
# of its own, with /proc, /sys and a minimal /dev mounted in the chroot
# DIR; the mounts vanish with the namespaces.
cat >"$work/ns" <<'EOF'
#!/bin/sh
set -eu
dir=$1
shift
mount -t proc proc "$dir/proc"
mount -t sysfs sysfs "$dir/sys"
mount -t tmpfs -o mode=755 dev "$dir/dev"
for node in null zero full random urandom tty fuse; do
  [ -e "/dev/$node" ] || continue
  touch "$dir/dev/$node"
  mount --bind "/dev/$node" "$dir/dev/$node"
done
mkdir "$dir/dev/pts" "$dir/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
mount -t tmpfs tmpfs "$dir/dev/shm"
ln -s pts/ptmx "$dir/dev/ptmx"
ln -s /proc/self/fd "$dir/dev/fd"
exec "$@"
EOF
chmod +x "$work/ns"
ns() { unshare --mount --pid --fork --kill-child --propagation private "$work/ns" "$@"; }
in_chroot() { local dir=$1; shift; ns "$dir" chroot "$dir" "$@"; }

# fresh_chroot TARBALL DIR: a clean chroot, with the host's resolver and
# the source package in /build.
fresh_chroot() {
  mkdir -p "$2"
  tar -C "$2" -xf "$1"
  cp /etc/resolv.conf "$2/etc/resolv.conf"
  mkdir -p "$2/build"
  cp "$out/source/"*.dsc "$out/source/"*.tar.xz "$2/build/"
}

# Steps run in the background, each with its own log and stopping at its
# first failed command; a phase waits for its steps and stops the leg when
# one failed.
declare -A step_pid step_start
failed=()
start() {
  local name=$1
  shift
  (set -e; "$@") >"$logs/$name.log" 2>&1 </dev/null &
  step_pid[$name]=$!
  step_start[$name]=$SECONDS
  pids+=($!)
}
finish() {
  local name
  for name in "$@"; do
    if wait "${step_pid[$name]}"; then
      echo "ok     $name ($((SECONDS - step_start[$name])) s)"
    else
      echo "FAILED $name ($((SECONDS - step_start[$name])) s), log: $logs/$name.log"
      tail -n 40 "$logs/$name.log" | sed 's/^/  | /'
      failed+=("$name")
    fi
  done
  if [ "${#failed[@]}" -gt 0 ]; then
    echo "debian leg: failed: ${failed[*]}"
    exit 1
  fi
}

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
dsc=odbc-installer_$version.dsc
debs() { ls "$out/$1"/libodbc-installer1_*.deb "$out/$1"/libodbc-installer-dev_*.deb; }

# The source package, built twice in a copy of the work tree: the second
# time after the first has left its products and a build has left more.
# Both give the same bytes, and no product is in either tarball.
source_package() {
  local copy=$work/checkout
  scripts/copy_sources.sh "$root" "$copy"
  "$copy/scripts/package.sh" --source
  mv "$copy/build/packages" "$work/first"
  mkdir -p "$copy/build/packages/amd64" "$copy/obj-x86_64-linux-gnu" "$copy/debian/tmp"
  echo product >"$copy/build/packages/amd64/libodbc-installer1_${version}_amd64.deb"
  echo product >"$copy/obj-x86_64-linux-gnu/CMakeCache.txt"
  echo product >"$copy/debian/tmp/product"
  echo product >"$copy/debian/files"
  "$copy/scripts/package.sh" --source
  local file status=0
  for file in "$work/first"/*.tar.xz "$work/first/$dsc"; do
    cmp "$file" "$copy/build/packages/${file##*/}" || status=1
  done
  if tar -tJf "$copy/build/packages/"*.orig.tar.xz | grep -E '^[^/]+/(build|obj-[^/]*|debian)(/|$)' ||
     tar -tJf "$copy/build/packages/"*.debian.tar.xz | grep -E '^debian/(tmp|files)(/|$)'; then
    echo "the source package holds the build products above"
    status=1
  fi
  mkdir -p "$out/source"
  cp "$copy/build/packages/"* "$out/source/"
  return "$status"
}

tarball() {
  mmdebstrap --variant="$1" --arch="$2" --aptopt='Acquire::Check-Valid-Until "false"' \
    "$suite" "$3" "${sources[@]}"
}

# build ARCH: build-dep and dpkg-buildpackage with the tests run, in a
# clean chroot; amd64 then builds once more with nocheck.
build() {
  local arch=$1 dir=$work/build-$1
  fresh_chroot "$work/buildd-$arch.tar" "$dir"
  in_chroot "$dir" sh -euc "
    cd /build
    apt-get update -qq
    apt-get build-dep -y -qq ./$dsc >/dev/null
    dpkg-source -x $dsc tree >/dev/null
    cd tree
    DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc -b >../build.log 2>&1 ||
      { tail -n 60 ../build.log; exit 1; }"
  mkdir -p "$out/$arch"
  cp "$dir/build/"*.deb "$dir/build/"*.changes "$dir/build/"*.buildinfo "$out/$arch/"
  cp "$dir/build/build.log" "$out/$arch/odbc-installer_${version}_$arch.build"
  [ "$arch" = amd64 ] || return 0
  in_chroot "$dir" sh -euc "
    mkdir /build/nocheck
    cd /build/nocheck
    dpkg-source -x ../$dsc tree >/dev/null
    cd tree
    DEB_BUILD_OPTIONS='nocheck parallel=$jobs' dpkg-buildpackage -us -uc -b -Pnocheck >../build.log 2>&1 ||
      { tail -n 60 ../build.log; exit 1; }"
  mkdir -p "$out/nocheck"
  cp "$dir/build/nocheck/"*.deb "$dir/build/nocheck/build.log" "$out/nocheck/"
}

cross() {
  local dir=$work/cross-arm64
  fresh_chroot "$work/buildd-amd64.tar" "$dir"
  in_chroot "$dir" sh -euc "
    cd /build
    dpkg --add-architecture arm64
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends crossbuild-essential-arm64 libc6-dev:arm64 >/dev/null
    apt-get build-dep -y -qq -a arm64 ./$dsc >/dev/null
    dpkg-source -x $dsc tree >/dev/null
    cd tree
    DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -a arm64 -us -uc -b >../build.log 2>&1 ||
      { tail -n 60 ../build.log; exit 1; }"
  mkdir -p "$out/arm64"
  cp "$dir/build/"*.deb "$dir/build/"*.changes "$dir/build/"*.buildinfo "$out/arm64/"
  cp "$dir/build/build.log" "$out/arm64/odbc-installer_${version}_arm64.build"
}

# reprotest: two builds in a clean chroot that has the build dependencies,
# apart in every way reprotest varies but the host name and the user,
# which need a sudo that bookworm's refuses to use as reprotest asks.
reprotest_dsc() {
  local dir=$work/reprotest
  fresh_chroot "$work/buildd-amd64.tar" "$dir"
  in_chroot "$dir" sh -euc "
    cd /build
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends disorderfs faketime locales-all >/dev/null
    apt-get build-dep -y -qq ./$dsc >/dev/null"
  local status=0
  ns "$dir" reprotest --vary=+all,-domain_host,-user_group --min-cpus="$(((jobs + 1) / 2))" \
    --store-dir="$out/reprotest" "$out/source/$dsc" -- chroot "$dir" >"$work/reprotest.log" 2>&1 ||
    status=$?
  tail -n 40 "$work/reprotest.log"
  cp "$work/reprotest.log" "$out/reprotest.log"
  [ "$status" -eq 0 ] && grep -q '^Reproduction successful' "$work/reprotest.log"
}

autopkgtest_run() {
  local arch=$1 dir=$work/autopkgtest-$1
  fresh_chroot "$work/buildd-$arch.tar" "$dir"
  # shellcheck disable=SC2046
  ns "$dir" autopkgtest --setup-commands='apt-get update -qq' --output-dir="$out/autopkgtest-$arch" \
    "$out/source/$dsc" $(debs "$arch") -- chroot "$dir"
}

piuparts_run() {
  mkdir -p "$work/piuparts-$1"
  # shellcheck disable=SC2046
  unshare --mount --propagation private piuparts -b "$work/minbase-$1.tar.gz" -d "$suite" \
    --keep-sources-list -t "$work/piuparts-$1" $(debs "$1")
}

# The amd64 and i386 packages installed side by side, as Multi-Arch: same
# promises (the files both ship, the header and the manual page, must be
# the same bytes, or dpkg refuses the second), then purged together with
# nothing of theirs left.
coinstall() {
  local dir=$work/coinstall
  fresh_chroot "$work/minbase-amd64.tar.gz" "$dir"
  mkdir -p "$dir/debs"
  # shellcheck disable=SC2046
  cp $(debs amd64) $(debs i386) "$dir/debs/"
  in_chroot "$dir" sh -euc "
    dpkg --add-architecture i386
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends ./debs/*.deb >/dev/null
    for triplet in x86_64-linux-gnu i386-linux-gnu; do
      test -e /usr/lib/\$triplet/libodbc_installer.so.1
      test -e /usr/lib/\$triplet/libodbc_installer.a
    done
    dpkg-query -W -f='\${Package}:\${Architecture} \${db:Status-Status}\n' 'libodbc-installer*'
    apt-get purge -y -qq libodbc-installer1:amd64 libodbc-installer1:i386 \
      libodbc-installer-dev:amd64 libodbc-installer-dev:i386 >/dev/null
    left=\$(find / -xdev \( -path /debs -o -path /build \) -prune -o \( -name '*odbc_installer*' -o -name '*odbc-installer*' \) -print)
    if [ -n \"\$left\" ]; then echo \"left after the purge: \$left\"; exit 1; fi
    echo 'amd64 and i386 installed side by side, and purged with nothing left'"
}

# One tag is left out: initial-upload-closes-no-bugs, which asks the first
# upload to close the bug that announced the package in Debian; there is
# no such bug to name.
lintian_run() {
  local tags status=0
  tags=$(lintian --pedantic -I -E --display-experimental \
    --suppress-tags initial-upload-closes-no-bugs "$1") || status=$?
  [ -z "$tags" ] && [ "$status" -eq 0 ] && echo "lintian: nothing to say on ${1##*/}" && return 0
  echo "$tags"
  echo "lintian has something to say on ${1##*/} (exit status $status)"
  return 1
}

blhc_run() {
  blhc --all --debian "$1" && echo "blhc: nothing to report on ${1##*/}"
}

echo "== debian leg: $jobs cores, sources: ${sources[*]}"
start source source_package
finish source

start buildd-amd64 tarball buildd amd64 "$work/buildd-amd64.tar"
start buildd-i386 tarball buildd i386 "$work/buildd-i386.tar"
start minbase-amd64 tarball minbase amd64 "$work/minbase-amd64.tar.gz"
start minbase-i386 tarball minbase i386 "$work/minbase-i386.tar.gz"
start lintian-source lintian_run "$out/source/odbc-installer_${version}_source.changes"
finish buildd-amd64 buildd-i386 minbase-amd64 minbase-i386 lintian-source

start build-amd64 build amd64
start build-i386 build i386
start cross-arm64 cross
start reprotest reprotest_dsc
finish build-amd64 build-i386 cross-arm64

steps=(nocheck)
start nocheck tests/debian/check_nocheck.sh "$out/nocheck/build.log" \
  "$out/amd64/odbc-installer_${version}_amd64.build"
for arch in amd64 i386 arm64; do
  changes=$out/$arch/odbc-installer_${version}_$arch.changes
  start "packages-$arch" tests/debian/check_packages.sh "$changes"
  start "lintian-$arch" lintian_run "$changes"
  start "blhc-$arch" blhc_run "$out/$arch/odbc-installer_${version}_$arch.build"
  steps+=("packages-$arch" "lintian-$arch" "blhc-$arch")
done
start coinstall coinstall
steps+=(coinstall)
for arch in amd64 i386; do
  start "autopkgtest-$arch" autopkgtest_run "$arch"
  start "piuparts-$arch" piuparts_run "$arch"
  steps+=("autopkgtest-$arch" "piuparts-$arch")
done
finish "${steps[@]}" reprotest

echo "debian leg: every step passed in $SECONDS s; packages and logs in $out"
