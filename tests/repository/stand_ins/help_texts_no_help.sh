#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# no_help.sh
# A script that takes no -h or --help.
set -u
echo "no help here"
