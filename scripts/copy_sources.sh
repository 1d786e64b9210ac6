#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# copy_sources.sh SOURCE COPY
# Copies SOURCE into COPY (made fresh) without .git and build folders (build/, obj-*/, a
# folder with a CMakeCache.txt: a COPY inside would copy itself), writable by its owner
# whatever SOURCE's modes (a read-only mount, a store).
set -e
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 2 2 "SOURCE COPY" "$@"
source=$1 copy=$2
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' \
  --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
chmod -R u+w "$copy"
