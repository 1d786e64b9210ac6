# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the legs that make chroots or mounts, from the top folder, $root set to it:
#   private_mounts NAME: fails, saying the remedy, unless the leg can make mounts in
#     a namespace of its own (root, and a root folder that is a mount point)
#   chroot_leg NAME PACKAGE...: stops unless root on Debian; installs the PACKAGEs it
#     lacks; makes $work below /var/tmp (or $chroot_leg_base), sources jobs.sh; on
#     any exit its jobs, the mounts below $work and $work go (remove_work.sh)
#   project_chroot RELEASE INCLUDE COMMAND: COMMAND in a clean amd64 buildd chroot of RELEASE
#     (mmdebstrap, in $work, the machine's apt sources), INCLUDE's packages, $work/odbc_installer

private_mounts() {
  local said
  if [ "$(id -u)" -ne 0 ]; then
    echo "the $1 leg runs as root: it makes mounts of its own"
    return 1
  fi
  said=$(unshare --mount --propagation private true 2>&1) && return 0
  echo "the $1 leg cannot make mounts of its own here: $said"
  echo "inside a chroot, make its root a mount point first, from outside it:" \
    "mount --bind CHROOT CHROOT (debian/README.source)"
  return 1
}

chroot_leg() {
  local name=$1
  shift
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "the $name leg runs as root on Debian: it makes chroots and installs what it lacks"
    exit 1
  fi
  # shellcheck source=scripts/lib/packages.sh
  source scripts/lib/packages.sh
  install_missing "$@" || exit 1
  work=$(mktemp -d "${chroot_leg_base:-/var/tmp}/odbc-installer-$name.XXXXXX") || exit 1
  mkdir -p "$work/tmp"
  # shellcheck source=scripts/lib/jobs.sh
  source scripts/lib/jobs.sh
  chroot_leg_name=$name
  trap chroot_leg_cleanup EXIT
  # A signal sent to the whole process group ends the runner's tee too: the line about it then
  # goes to a pipe no one reads, and SIGPIPE would end the leg before its clean-up.
  trap 'trap "" PIPE; echo "== $chroot_leg_name leg: interrupted"; exit 130' INT
  trap 'trap "" PIPE; echo "== $chroot_leg_name leg: terminated"; exit 143' TERM
  trap 'trap "" PIPE; echo "== $chroot_leg_name leg: hung up"; exit 129' HUP
}

chroot_leg_cleanup() {
  job_stop_all
  # shellcheck disable=SC2154 # $root is the sourcing leg's
  bash "$root/scripts/lib/remove_work.sh" "$work"
}

project_chroot() {
  local release=$1 include=() command=$3
  [ -z "$2" ] || include=("--include=$2")
  scripts/lib/suite_sources.sh "$release" >"$work/$release.sources" || return 1
  TMPDIR=$work/tmp mmdebstrap --variant=buildd --arch=amd64 \
    --aptopt='Acquire::Check-Valid-Until "false"' "${include[@]}" \
    --customize-hook="copy-in $work/odbc_installer /" \
    --customize-hook="chroot \"\$1\" $command" \
    "$release" /dev/null "$work/$release.sources" </dev/null
}
