# SPDX-License-Identifier: MIT
# Reads cmake/architectures.txt, the one table of architectures, for the
# toolchain file, the tests and the preset writer; refuses a malformed row,
# so that a slip in the table fails the configure, not a leg much later.
#
# odbc_installer_read_architectures() sets odbc_installer_architectures
# to the row names in their order, and odbc_installer_architecture_<name>_<column>
# to each cell.
# odbc_installer_find_architecture(VARIABLE COLUMN VALUE) sets VARIABLE to the
# name of the row whose COLUMN holds VALUE, or to the empty string.
# Read by toolchain files and -P scripts as well, outside any project's policies.
cmake_policy(VERSION 3.18...4.3)

set(odbc_installer_architecture_columns
  name build debian triplet processor emulator bits endian machine about)
set(odbc_installer_architecture_table ${CMAKE_CURRENT_LIST_DIR}/architectures.txt)

include(${CMAKE_CURRENT_LIST_DIR}/tables.cmake)

# A row's own rules, beyond those of every table (cmake/tables.cmake).
macro(odbc_installer_check_architecture)
  foreach(_row IN LISTS names)
    if(odbc_installer_architecture_${_row}_triplet STREQUAL triplet)
      set(problem "a second row for triplet ${triplet}")
    elseif(odbc_installer_architecture_${_row}_processor STREQUAL processor)
      set(problem "a second row for processor ${processor}")
    endif()
  endforeach()
  if(problem)
  elseif(NOT build MATCHES "^(cross|host)$")
    set(problem "build is ${build}, not cross or host")
  elseif(build STREQUAL "cross" AND emulator STREQUAL "-")
    set(problem "a cross row without an emulator")
  elseif(build STREQUAL "host" AND NOT emulator STREQUAL "-")
    set(problem "a host row with an emulator")
  elseif(NOT bits MATCHES "^(32|64)$")
    set(problem "bits is ${bits}, not 32 or 64")
  elseif(NOT endian MATCHES "^(little|big)$")
    set(problem "endian is ${endian}, not little or big")
  endif()
endmacro()

# A macro, so that the reader's variables land in the caller's scope.
macro(odbc_installer_read_architectures)
  odbc_installer_read_table(${odbc_installer_architecture_table} odbc_installer_architecture "^[a-z0-9_]+$"
    odbc_installer_check_architecture ${odbc_installer_architecture_columns})
endmacro()

function(odbc_installer_find_architecture variable column value)
  set(found)
  foreach(name IN LISTS odbc_installer_architectures)
    if(odbc_installer_architecture_${name}_${column} STREQUAL value)
      set(found ${name})
    endif()
  endforeach()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()
