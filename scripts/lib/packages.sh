# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test command and the legs that install tools. install_missing PACKAGE...
# (NAME or NAME:ARCH), as root, installs through apt-get those dpkg lacks; returns 0 when
# dpkg then has them all, else names the missing and the remedy, and returns 1.

# missing_packages PACKAGE...: the ones not installed, each once, a line each.
missing_packages() {
  local package host
  host=$(dpkg --print-architecture 2>/dev/null) || { printf '%s\n' "$@" | awk 'NF && !seen[$0]++'; return; }
  for package in "$@"; do
    case $package in
      # By its qualified name, so that the machine's own architecture's copy cannot answer.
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
    # One install at a time, by a lock on dpkg's folder (apt's locks are others):
    # legs beside each other may install. A test sets $packages_lock to its own file.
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
