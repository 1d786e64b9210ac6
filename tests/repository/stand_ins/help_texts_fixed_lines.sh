#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fixed_lines.sh
# A script whose --help prints a fixed range of its lines, which is its
# header only while the header keeps its length.
set -u
case ${1:-} in
  -h | --help) sed -n '3,5s/^# \{0,1\}//p' "$0"; exit ;;
esac
