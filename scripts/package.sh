#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [--source]
# Builds the Debian source package and this machine's binary packages,
# and leaves them in build/packages/: the upstream tarball
# odbc-installer_<upstream version>.orig.tar.xz, the .dsc and the
# .debian.tar.xz, the runtime, -dev and dbgsym packages, the .buildinfo,
# the .changes file that lists them all, and the build's log (.build).
# Every run empties build/packages/ first, so --source after a full build
# leaves the source package alone there. With --source it builds the
# source package alone, which needs only dpkg-dev and debhelper (its clean
# step runs dh); the binary packages need the build dependencies of
# debian/control installed. It checks them before it starts, and names
# those missing as dpkg-checkbuilddeps does (`apt-get build-dep ./`, as
# root in the tree, installs them).
#
# In a git checkout the sources are the committed tree of HEAD (git
# archive), debian/ included: nothing untracked or uncommitted reaches a
# package, and one commit gives the same bytes wherever it is built.
# Elsewhere, and in a checkout where git is not installed (apt-get
# build-dep does not bring it; it says so), they are the work tree without
# build/, obj-*/, any other folder that holds a CMakeCache.txt, and .git,
# uncommitted changes included. The upstream tarball is those sources
# without debian/, in name order, owned by 0:0, with normalised modes and
# every time stamp the changelog's date, so both ways give the same bytes
# for the same files. The packages are built from that tarball and the
# debian/ of the same sources, so no build product of the work tree can
# reach them.
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 0 1 "[--source]" "$@"
case ${1:-} in
  "") build=(dpkg-buildpackage -us -uc) ;;
  --source) build=(dpkg-buildpackage -S -d -us -uc) ;;
  *) usage_error "no option $1" ;;
esac
cd "$(dirname "$0")/.."
root=$(pwd -P)
# dpkg-buildpackage -S -d checks no build dependency, yet runs the clean
# step, which needs debhelper: that one is checked here.
# dpkg-checkbuilddeps is dpkg-dev's, which a minimal system lacks.
command -v dpkg-checkbuilddeps >/dev/null 2>&1 ||
  { echo "dpkg-checkbuilddeps is missing: install dpkg-dev first (as root: apt-get install dpkg-dev)"; exit 1; }
if [ "${1:-}" = --source ]; then
  dpkg-checkbuilddeps -d "$(grep -o 'debhelper-compat ([^)]*)' debian/control)" debian/control || exit 1
else
  dpkg-checkbuilddeps debian/control || exit 1
fi
out=$root/build/packages
rm -rf "$out"
mkdir -p "$out"
sources=$out/sources
if command -v git >/dev/null 2>&1 &&
   [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  echo "== the sources: the commit $(git -C "$root" rev-parse HEAD)"
  [ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
    echo "== note: the uncommitted changes of the work tree are left out"
  mkdir "$sources"
  git -C "$root" archive --format=tar HEAD | tar -C "$sources" -xf -
else
  if [ -e "$root/.git" ] && ! command -v git >/dev/null 2>&1; then
    echo "== the sources: the work tree $root, uncommitted changes included (git is not installed; install it to package the commit HEAD)"
  else
    echo "== the sources: the work tree $root (not a git checkout)"
  fi
  "$root/scripts/copy_sources.sh" "$root" "$sources"
fi
# The modes as the upstream tarball has them, for debian/ too: neither the
# umask nor git's (tar.umask) may show in a package.
chmod -R u+rw,go=rX,go-w "$sources"
version=$(dpkg-parsechangelog -l "$sources/debian/changelog" -S Version)
upstream=${version%-*}
stamp=$(dpkg-parsechangelog -l "$sources/debian/changelog" -S Timestamp)
tree=odbc-installer-$upstream
orig=odbc-installer_$upstream.orig.tar.xz

tar -C "$sources" --exclude=./debian \
  --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w \
  --mtime="@$stamp" --transform="s,^\\.,$tree,S" -cf - . | xz -6 -T1 >"$out/$orig"
echo "== $out/$orig"

mv "$sources" "$out/$tree"
echo "== ${build[*]} in $out/$tree"
log=$out/odbc-installer_${version}_$([ "${1:-}" = --source ] && echo source || dpkg --print-architecture).build
if ! (cd "$out/$tree" && "${build[@]}") >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "the package build failed; its log: $log" >&2
  exit 1
fi
rm -rf "${out:?}/$tree"
ls "$out"
