#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# distflags.sh
# The distflags leg (cmake/legs.txt): each of its presets in turn, every one run whatever the
# one before did, each followed by its areas check; it fails naming the presets that failed.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

# ubuntu-lto takes Ubuntu's flags as its package builds get them: dpkg-buildflags with LTO
# and every hardening feature, CPPFLAGS folded into the compile flags as debhelper does (CMake
# does not read CPPFLAGS), and the library's compile line must then carry each of them.
# CMake takes the flags from the environment at a fresh configure; the
# build and the tests then run from its cache alone.
ubuntu_lto() {
  local options="optimize=+lto hardening=+all" cppflags
  cppflags=$(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CPPFLAGS) &&
    CFLAGS="$cppflags $(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CFLAGS)" \
    CXXFLAGS="$cppflags $(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get LDFLAGS) \
    cmake --preset ubuntu-lto --fresh &&
    cmake --build --preset ubuntu-lto && carries_cppflags "$cppflags" && ctest --preset ubuntu-lto &&
    leg_areas_ran distflags build/ubuntu-lto
}
# carries_cppflags FLAGS: the library's compile line holds each of FLAGS,
# what dpkg-buildflags gave as CPPFLAGS: folded in above, they would
# otherwise go missing unseen, the project's own _FORTIFY_SOURCE filling in.
carries_cppflags() {
  local line flag
  line="$(grep '"command"' build/ubuntu-lto/compile_commands.json | grep -F 'installer/SQLValidDSN.cpp') "
  for flag in $1; do
    case $line in
      *" $flag "*) ;;
      *) echo "ubuntu-lto: the library's compile line lacks $flag, one of dpkg-buildflags' CPPFLAGS: $line"; return 1 ;;
    esac
  done
  echo "ubuntu-lto: the library's compile line carries dpkg-buildflags' CPPFLAGS: $1"
}

failed_rows=()
for row in ${leg_presets[distflags]}; do
  echo "== row: $row"
  start=$SECONDS
  if [ "$row" = ubuntu-lto ]; then ubuntu_lto; else leg_preset distflags "$row"; fi ||
    failed_rows+=("$row")
  echo "== row $row: $((SECONDS - start)) s"
done
[ "${#failed_rows[@]}" -eq 0 ] || { echo "failed rows: ${failed_rows[*]}"; exit 1; }
