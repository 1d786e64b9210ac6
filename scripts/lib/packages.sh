# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test command and by every leg that installs tools:
#   install_missing PACKAGE...
# installs, through apt-get, the Debian packages of the list that dpkg does
# not have installed for the architecture asked (NAME:ARCH, by default the
# machine's own) or for all; only those, since asking apt for an installed
# package may upgrade it, and one install at a time (flock on dpkg's folder,
# or on the file or folder that $packages_lock names), since legs may run
# side by side. A NAME:i386 adds the i386 architecture first. As
# root on Debian it installs them and checks again; as any other user, or
# without apt-get, it installs nothing. It returns 0 when nothing is
# missing in the end; else it names what is missing and how to install it,
# and returns 1.

# missing_packages PACKAGE...: the ones not installed, each once, a line each.
missing_packages() {
  local package name arch host
  host=$(dpkg --print-architecture 2>/dev/null) || { printf '%s\n' "$@" | awk 'NF && !seen[$0]++'; return; }
  for package in "$@"; do
    name=${package%%:*} arch=$host
    case $package in *:*) arch=${package#*:} ;; esac
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null |
      grep -Eqx "($arch|all) installed" || echo "$package"
  done | awk 'NF && !seen[$0]++'
}

install_missing() {
  local missing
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
    ) 9<"${packages_lock:-/var/lib/dpkg}"
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -gt 0 ] || return 0
  fi
  echo "missing: ${missing[*]}"
  case " ${missing[*]} " in
    *:i386" "*) echo "the :i386 packages need the i386 architecture: dpkg --add-architecture i386 && apt-get update" ;;
  esac
  echo "install them first, as root: apt-get install ${missing[*]}"
  return 1
}
