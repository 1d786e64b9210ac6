# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced from the project's top folder by scripts/test.sh and the leg scripts: the legs of
# cmake/legs.txt, read through cmake/print_legs.cmake, and what runs a preset of a leg.
#   legs_read              fills legs (in the order they run) and, by name, leg_presets,
#                          leg_runs, leg_packages, leg_areas, leg_leaves, leg_beside (yes or
#                          no) and leg_about, lists as words, and leg_leaves[LEG:PRESET], what
#                          PRESET's build leaves out; fails on a malformed table
#   legs_packages LEG...   the packages every leg needs and those of each LEG, once each
#   leg_preset LEG PRESET  PRESET's workflow, then leg_areas_ran on its build
#   leg_workflows LEG      leg_preset for each of LEG's presets, stopping at the first failure
#   leg_areas_ran LEG BUILD_DIR [CONFIG]
#                          the last ctest run in BUILD_DIR (CONFIG's) held to LEG's AREAS and
#                          LEAVES (scripts/lib/areas.sh)
#   leg_log_folder LEG     makes build/logs/LEG/, where the leg's logs go, and prints its path

# What every leg needs: cmake (which only recommends make), the compilers,
# GoogleTest prebuilt and as sources, and the tools of the install, manual
# page, flag, configure, ABI, Meson and memcheck tests.
common_packages=(cmake make g++ build-essential binutils libgtest-dev googletest pkgconf
  groff-base dpkg-dev ninja-build abigail-tools meson valgrind)

legs=()
declare -gA leg_presets=() leg_runs=() leg_packages=() leg_areas=() leg_leaves=() leg_beside=() leg_about=()

# shellcheck disable=SC2034 # the arrays are read by the scripts that source this file
legs_read() {
  local table leg field value
  table=$(cmake -P cmake/print_legs.cmake) || { echo "cmake/legs.txt could not be read: see above" >&2; return 1; }
  [ -n "$table" ] || { echo "cmake/legs.txt gave no legs" >&2; return 1; }
  legs=()
  while IFS=$'\t' read -r leg field value; do
    case $field in
      presets) legs+=("$leg") leg_presets[$leg]=$value ;;
      runs) leg_runs[$leg]=$value ;;
      packages) leg_packages[$leg]=$value ;;
      areas) leg_areas[$leg]=$value ;;
      leaves | leaves:*) leg_leaves[$leg${field#leaves}]=$value ;;
      beside) leg_beside[$leg]=$value ;;
      about) leg_about[$leg]=$value ;;
    esac
  done <<<"$table"
}

legs_packages() {
  local name
  {
    printf '%s\n' "${common_packages[@]}"
    for name in "$@"; do
      # shellcheck disable=SC2086 # the leg's packages, a word each
      [ -z "${leg_packages[$name]}" ] || printf '%s\n' ${leg_packages[$name]}
    done
  } | awk '!seen[$0]++'
}

leg_areas_ran() {
  local leaves=${leg_leaves[$1]}
  # A preset's build leaves what its preset does.
  [ -z "${leg_leaves[$1:${2##*/}]+set}" ] || leaves=${leg_leaves[$1:${2##*/}]}
  # shellcheck disable=SC2086 # the leg's areas and leaves, a word each
  bash scripts/lib/areas.sh ${3:+-C "$3"} "$2" ${leg_areas[$1]} -- $leaves
}

leg_preset() {
  cmake --workflow --preset "$2" && leg_areas_ran "$1" "build/$2"
}

leg_workflows() {
  local preset
  for preset in ${leg_presets[$1]}; do
    leg_preset "$1" "$preset" </dev/null || return 1
  done
}

leg_log_folder() {
  mkdir -p "build/logs/$1" && echo "build/logs/$1"
}
