#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [--source]
# Builds the Debian source package and this machine's binary packages into build/packages/
# (emptied first), with .buildinfo, .changes and log. --source builds the source package
# alone, needing only dpkg-dev and debhelper; the binary packages need debian/control's
# build dependencies (`apt-get build-dep ./` as root). The sources are HEAD's tree (git
# archive) in a git checkout, else the work tree without .git and build folders: with
# fixed owners, modes, order and times, both give the same bytes.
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
# -S -d checks no build dependency, yet its clean step runs dh: debhelper is
# checked here. dpkg-checkbuilddeps is dpkg-dev's, which a minimal system lacks.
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
# Neither the umask nor git's tar.umask may show in a package.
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
