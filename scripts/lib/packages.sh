# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test command and by the legs that install tools:
#   install_missing PACKAGE...
# As root, installs through apt-get the PACKAGEs (NAME, or NAME:ARCH) that dpkg
# has not installed, then asks dpkg again for each. Returns 0 when none is missing
# in the end; else names them and how to install them, and returns 1. As any
# other user, or without apt-get, it installs nothing.

# missing_packages PACKAGE...: the ones not installed, each once, a line each.
missing_packages() {
  local package host
  host=$(dpkg --print-architecture 2>/dev/null) || { printf '%s\n' "$@" | awk 'NF && !seen[$0]++'; return; }
  for package in "$@"; do
    case $package in
      # Asked for by its qualified name, so that another architecture's
      # copy (the machine's own) cannot answer for it.
      *:*) dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ;;
      *) dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$package" 2>/dev/null |
        grep -Eqx "($host|all) installed" ;;
    esac || echo "$package"
  done | awk 'NF && !seen[$0]++'
}

install_missing() {
  local missing
  # Only those: asking apt for an installed package may upgrade it.
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -gt 0 ] || return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== installing: ${missing[*]}"
    case " ${missing[*]} " in
      *:i386" "*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
    esac
    # One install at a time, by a lock on dpkg's folder (apt's own locks
    # are other ones): legs that run side by side may each install. A test
    # sets $packages_lock to a file of its own, so as to take no lock of
    # the system's.
    (
      flock -w 900 9 || exit 1
      DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=900 \
          --no-install-recommends "${missing[@]}" >/dev/null
    ) 9<"${packages_lock:-/var/lib/dpkg}" || echo "apt-get install failed"
    # What apt-get did is judged by dpkg's records alone.
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -gt 0 ] || return 0
    echo "not installed after apt-get install: ${missing[*]}"
    return 1
  fi
  echo "missing: ${missing[*]}"
  case " ${missing[*]} " in
    *:i386" "*) echo "the :i386 packages need the i386 architecture: dpkg --add-architecture i386 && apt-get update" ;;
  esac
  echo "install them first, as root: apt-get install ${missing[*]}"
  return 1
}
