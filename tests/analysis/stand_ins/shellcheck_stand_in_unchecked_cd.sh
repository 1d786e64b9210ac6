#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A planted fault for the shellcheck check, never run: a cd whose failure
# goes unchecked (SC2164), so that the listing that follows would name
# the files of whatever folder the script was started in.
set -u
cd "$1"
ls
