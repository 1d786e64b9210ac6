#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# source_variants.sh VARIANTS_DIR
# The source packages the debian leg made, a folder of VARIANTS_DIR each: each must be the
# bytes of committed, made in a clean checkout, and hold no build product or untracked file:
#   built-checkout  that checkout after a build and some work: build/, obj-*/,
#                   debian/tmp, debian/files, untracked files, an uncommitted change
#   in-checkout     dpkg-buildpackage -S in that checkout
#   outside-git     the same files without .git, with the build products
#   vendored        the same files in a folder another git repository ignores
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 1 1 VARIANTS_DIR "$@"
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
variants=$1
reference=$variants/committed

names=()
for suffix in .orig.tar.xz .debian.tar.xz .dsc; do
  found=("$reference"/*"$suffix")
  if [ "${#found[@]}" -ne 1 ] || [ ! -f "${found[0]}" ]; then
    echo "$reference holds no *$suffix, or more than one"
    exit 1
  fi
  names+=("${found[0]##*/}")
done
orig=${names[0]} debian=${names[1]}

# same_bytes DIR: the source package in DIR is the reference's, byte for byte.
same_bytes() {
  local name status=0
  for name in "${names[@]}"; do
    cmp "$reference/$name" "$1/$name" || status=1
  done
  return "$status"
}

# holds DIR TOP DEBIAN: DIR's upstream tarball lists a path whose first folder or file matches
# TOP, or its Debian one DEBIAN (extended regular expressions).
holds() {
  local held=1
  tar -tJf "$1/$orig" | grep -E "^[^/]+/($2)(/|\$)" && held=0
  tar -tJf "$1/$debian" | grep -E "^debian/($3)(/|\$)" && held=0
  return "$held"
}

# check_variant VARIANT OTHER_BYTES [TOP DEBIAN HOLDS]: VARIANT is the reference's
# bytes, else says OTHER_BYTES; given TOP and DEBIAN, it holds no path they match,
# else says HOLDS.
check_variant() {
  local dir=$variants/$1
  [ -d "$dir" ] || { fail "$variants holds no variant $1"; return; }
  same_bytes "$dir" || fail "$2"
  if [ "$#" -gt 2 ] && holds "$dir" "$3" "$4"; then
    fail "$5"
  fi
}

check_variant built-checkout "git: a built, changed checkout gave other bytes" \
  'my-notes\.txt|build|obj-[^/]*|debian' 'my-notes|tmp|files' \
  "git: the source package holds the untracked files or build products above"
check_variant in-checkout "dpkg-buildpackage -S in the checkout gave other bytes"
check_variant outside-git "outside git the same files gave other bytes" \
  'build|obj-[^/]*|debian' 'tmp|files' \
  "outside git: the source package holds the build products above"
check_variant vendored "vendored inside another git repository the same files gave other bytes"

finish "each variant of the source package is the same bytes as the one made from a clean checkout, and holds no build product or untracked file"
