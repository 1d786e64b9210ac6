# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the chroot legs: the Debian releases they build on, by code name.
# shellcheck disable=SC2034 # read by the legs that source this file
{
  # Debian 11: CMake 3.18, too old for the presets; the releases leg's plain build.
  oldoldstable=bullseye
  # Debian 12, this machine's: the debian leg's nocheck builds.
  oldstable=bookworm
  # Debian 13, the first with CBMC: the proof, the packages again, the releases leg.
  stable=trixie
  # debian/changelog's unstable: the packages' own release, and the releases leg.
  unstable=sid
}
