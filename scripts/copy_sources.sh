#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# copy_sources.sh SOURCE COPY
# Copies the project's sources from SOURCE into COPY (made fresh), leaving
# out build folders (build/, debhelper's obj-*/) and version control, so
# that a build from the copy leaves the work tree clean.
set -eu
source=$1 copy=$2
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -
