# SPDX-License-Identifier: MIT
# cmake -P cmake/print_legs.cmake
# Prints the legs of cmake/legs.txt as cmake/legs.cmake reads them, in the order they run: a
# line a field, "LEG<tab>FIELD<tab>VALUE", a list's words separated by blanks, then a line
# "LEG<tab>leaves:PRESET<tab>VALUE" for each preset. A malformed table fails, saying why.
# scripts/lib/legs.sh and the tests read the legs through it.
cmake_minimum_required(VERSION 3.18...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/legs.cmake)
odbc_installer_read_legs()
set(text "")
foreach(leg IN LISTS odbc_installer_legs)
  foreach(field IN LISTS odbc_installer_leg_fields)
    set(value "${odbc_installer_leg_${leg}_${field}}")
    if(NOT field STREQUAL "about")
      string(REPLACE ";" " " value "${value}")
    endif()
    string(APPEND text "${leg}\t${field}\t${value}\n")
  endforeach()
  foreach(preset IN LISTS odbc_installer_leg_${leg}_presets)
    string(REPLACE ";" " " value "${odbc_installer_leg_${leg}_leaves_${preset}}")
    string(APPEND text "${leg}\tleaves:${preset}\t${value}\n")
  endforeach()
endforeach()
# On standard output, whole, as message() would write to standard error.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${text}")
