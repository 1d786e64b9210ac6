# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the chroot legs: the Debian releases they build on, by code
# name, each written here alone.
# shellcheck disable=SC2034 # read by the legs that source this file
{
  # Debian 11, whose CMake (3.18) is too old for the presets: the releases
  # leg's plain build.
  oldoldstable=bullseye
  # Debian 12, this machine's: the debian leg's nocheck builds.
  oldstable=bookworm
  # Debian 13, the first to package CBMC: the proof, a second build of the
  # packages, and the releases leg.
  stable=trixie
  # What debian/changelog calls unstable: the packages' own release, and the
  # releases leg.
  unstable=sid
}
