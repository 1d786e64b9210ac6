# SPDX-License-Identifier: MIT
# Reads cmake/legs.txt, the one table of legs, with the table reader of
# cmake/tables.cmake, for the preset writer, the runner (through
# cmake/print_legs.cmake) and the tests; refuses a malformed row, so that a
# slip in the table fails where it is read, not a leg much later.
#
# odbc_installer_read_legs([FILE]) sets odbc_installer_legs to the legs in
# the order they run, the row named cross made into one leg per cross row
# of cmake/architectures.txt, and odbc_installer_leg_<name>_<column> to each
# cell, lists (presets, packages, areas) as CMake lists, - as empty. The
# areas are the folders whose CMakeLists.txt gives their tests that label:
# tests/<area>/ or <area>/ at the top of the tree that holds FILE's folder.
# Besides a malformed row, it refuses an area that no row runs, and a
# script under scripts/legs/ that no row runs.
cmake_policy(VERSION 3.18...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/tables.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

set(odbc_installer_leg_columns name presets runs packages areas beside about)
set(odbc_installer_leg_table ${CMAKE_CURRENT_LIST_DIR}/legs.txt)

# A row's own rules, beyond those of every table.
macro(odbc_installer_check_leg)
  string(REPLACE " " ";" _presets "${presets}")
  string(REPLACE " " ";" _areas "${areas}")
  string(REGEX MATCHALL "<[^>]*>" _fields "${name}|${presets}|${runs}|${packages}|${areas}|${about}")
  if(NOT runs MATCHES "^(workflows|script)$")
    set(problem "runs is ${runs}, not workflows or script")
  elseif(NOT beside MATCHES "^(yes|no)$")
    set(problem "beside is ${beside}, not yes or no")
  elseif(runs STREQUAL "workflows" AND presets STREQUAL "-")
    set(problem "a workflows row without presets")
  elseif(runs STREQUAL "script" AND NOT name STREQUAL "cross"
         AND NOT EXISTS ${_root}/scripts/legs/${name}.sh)
    set(problem "a script row without its script scripts/legs/${name}.sh")
  elseif(_fields AND NOT name STREQUAL "cross")
    set(problem "${_fields} in a row other than cross")
  endif()
  foreach(_field IN LISTS _fields)
    string(REGEX REPLACE "^<(.*)>$" "\\1" _column "${_field}")
    if(NOT problem AND NOT _column IN_LIST odbc_installer_architecture_columns)
      set(problem "${_field}, which is no column of cmake/architectures.txt")
    endif()
  endforeach()
  foreach(_area IN LISTS _areas)
    if(NOT problem AND NOT _area STREQUAL "-" AND NOT _area IN_LIST _known_areas)
      set(problem "the area ${_area}, which no folder's tests carry")
    endif()
  endforeach()
  foreach(_preset IN LISTS _presets)
    foreach(_row IN LISTS names)
      if(NOT problem AND NOT _preset STREQUAL "-" AND " ${row_${_row}_presets} " MATCHES " ${_preset} ")
        set(problem "the preset ${_preset}, which the row ${_row} names too")
      endif()
    endforeach()
  endforeach()
endmacro()

# odbc_installer_leg_cell(OUT NAME COLUMN TEXT): TEXT with each <column>
# replaced by the cell of the architecture NAME.
function(odbc_installer_leg_cell out name text)
  foreach(column IN LISTS odbc_installer_architecture_columns)
    string(REPLACE "<${column}>" "${odbc_installer_architecture_${name}_${column}}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(odbc_installer_read_legs)
  set(table ${odbc_installer_leg_table})
  if(ARGC GREATER 0)
    set(table ${ARGV0})
  endif()
  get_filename_component(_root ${table} DIRECTORY)
  get_filename_component(_root ${_root} DIRECTORY)
  # The areas: the folders that label their tests.
  file(GLOB folders LIST_DIRECTORIES true ${_root}/tests/* ${_root}/*)
  set(_known_areas)
  foreach(folder IN LISTS folders)
    get_filename_component(area ${folder} NAME)
    if(EXISTS ${folder}/CMakeLists.txt)
      file(STRINGS ${folder}/CMakeLists.txt labelled REGEX "^set_property\\(DIRECTORY PROPERTY LABELS ${area}\\)")
      if(labelled)
        list(APPEND _known_areas ${area})
      endif()
    endif()
  endforeach()
  odbc_installer_read_architectures()
  odbc_installer_read_table(${table} row "^[a-z0-9_][a-z0-9_-]*$" odbc_installer_check_leg
    ${odbc_installer_leg_columns})

  set(legs)
  set(run_areas)
  foreach(row IN LISTS rows)
    set(instances ${row})
    if(row STREQUAL "cross")
      set(instances)
      foreach(architecture IN LISTS odbc_installer_architectures)
        if(odbc_installer_architecture_${architecture}_build STREQUAL "cross")
          list(APPEND instances ${architecture})
        endif()
      endforeach()
    endif()
    foreach(leg IN LISTS instances)
      if(leg IN_LIST legs OR (NOT row STREQUAL "cross" AND leg IN_LIST odbc_installer_architectures
                              AND odbc_installer_architecture_${leg}_build STREQUAL "cross"))
        message(FATAL_ERROR "${table}: the leg ${leg} twice, from the row ${row} and the cross row")
      endif()
      list(APPEND legs ${leg})
      foreach(column IN LISTS odbc_installer_leg_columns)
        set(cell "${row_${row}_${column}}")
        if(row STREQUAL "cross")
          odbc_installer_leg_cell(cell ${leg} "${cell}")
        endif()
        if(column MATCHES "^(presets|packages|areas)$")
          if(cell STREQUAL "-")
            set(cell "")
          endif()
          string(REPLACE " " ";" cell "${cell}")
          list(APPEND run_areas ${cell})
        endif()
        set(odbc_installer_leg_${leg}_${column} "${cell}" PARENT_SCOPE)
      endforeach()
      set(odbc_installer_leg_${leg}_name ${leg} PARENT_SCOPE)
    endforeach()
  endforeach()
  # A leg script no row runs would never run.
  file(GLOB scripts RELATIVE ${_root}/scripts/legs ${_root}/scripts/legs/*.sh)
  foreach(script IN LISTS scripts)
    string(REGEX REPLACE "[.]sh$" "" leg "${script}")
    if(NOT leg IN_LIST rows OR NOT row_${leg}_runs STREQUAL "script")
      message(FATAL_ERROR "${table}: scripts/legs/${script}, which no row runs: "
        "give it its row (runs: script), or remove it")
    endif()
  endforeach()
  foreach(area IN LISTS _known_areas)
    if(NOT area IN_LIST run_areas)
      message(FATAL_ERROR "${table}: no row runs the area ${area} (${area}/ or tests/${area}/): "
        "name it in the areas of the legs that must run it")
    endif()
  endforeach()
  set(odbc_installer_legs ${legs} PARENT_SCOPE)
endfunction()
