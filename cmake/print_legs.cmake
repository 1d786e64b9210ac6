# SPDX-License-Identifier: MIT
# cmake -P cmake/print_legs.cmake
# Prints the legs of cmake/legs.txt as cmake/legs.cmake reads them, in the
# order they run, one line each: its cells separated by tabs, in the
# table's order (name, presets, runs, packages, areas, leaves, beside,
# words, about), a list
# as words separated by blanks, an empty one as -. A malformed table fails, saying why. The
# runner (scripts/lib/legs.sh) and the tests read the table through it.
cmake_minimum_required(VERSION 3.18...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/legs.cmake)
odbc_installer_read_legs()
set(text "")
foreach(leg IN LISTS odbc_installer_legs)
  set(cells)
  foreach(column IN LISTS odbc_installer_leg_columns)
    set(cell "${odbc_installer_leg_${leg}_${column}}")
    if(column MATCHES "^(presets|packages|areas|leaves)$")
      string(REPLACE ";" " " cell "${cell}")
    endif()
    if(cell STREQUAL "")
      set(cell "-")
    endif()
    string(REPLACE ";" "\\;" cell "${cell}")
    list(APPEND cells "${cell}")
  endforeach()
  list(JOIN cells "\t" line)
  string(APPEND text "${line}\n")
endforeach()
# On standard output, whole, as message() would write to standard error.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${text}")
