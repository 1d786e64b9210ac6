#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# copy_sources.sh SOURCE COPY
# Copies the project's sources from SOURCE into COPY (made fresh), leaving
# out version control and build folders: build/, debhelper's obj-*/, and
# any other folder that holds a CMakeCache.txt, whatever its name. A build
# folder inside the sources would otherwise be copied into itself when
# COPY lies in it. The copy is made writable by its owner: SOURCE may be
# read-only (a read-only mount, a store), and a copy is made to be changed
# or built in.
set -e
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/lib/opening.sh" 2 2 "SOURCE COPY" "$@"
source=$1 copy=$2
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' \
  --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
chmod -R u+w "$copy"
