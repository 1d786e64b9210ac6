# SPDX-License-Identifier: MIT
# The reader of the project's tables of rows (cmake/architectures.txt, the proof's tables):
# cells separated by '|', blanks round a cell trimmed, '#' starting a comment line.
# odbc_installer_read_table(TABLE PREFIX NAME_REGEX CHECK COLUMN...) sets, in the caller's
# scope, PREFIXs to the row names in their order and PREFIX_<name>_<column> to each cell. It
# refuses, quoting the row, one with a cell missing or empty, a quote or a backslash (the cells
# go into JSON and shell words as they stand), a name not matching NAME_REGEX or of an earlier
# row, and one that the command CHECK refuses: called with the row's cells as variables named
# after the columns, the earlier rows' names in `names`, it sets `problem` to refuse it.
cmake_policy(VERSION 3.18...4.3)

function(odbc_installer_read_table table prefix name_regex check)
  set(columns ${ARGN})
  # A cell may hold a semicolon, CMake's list separator: the unit separator
  # stands in for it while the rows are split, and it comes back in each cell.
  string(ASCII 31 semicolon)
  file(READ ${table} text)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH columns wanted)
  set(names)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[^#]*[^# \t\r]")
      continue()
    endif()
    string(REPLACE "|" ";" cells "${line}")
    string(REPLACE "${semicolon}" ";" line "${line}")
    list(TRANSFORM cells STRIP)
    list(LENGTH cells count)
    set(problem)
    if(NOT count EQUAL wanted)
      set(problem "${count} cells where there are ${wanted} columns")
    elseif(";${cells};" MATCHES ";;")
      set(problem "an empty cell")
    elseif(line MATCHES "[\"\\]")
      set(problem "a quote or a backslash")
    else()
      foreach(column cell IN ZIP_LISTS columns cells)
        string(REPLACE "${semicolon}" ";" ${column} "${cell}")
      endforeach()
      list(GET columns 0 name_column)
      set(name "${${name_column}}")
      if(NOT name MATCHES "${name_regex}")
        set(problem "the name does not match ${name_regex}")
      elseif(name IN_LIST names)
        set(problem "a second row named ${name}")
      else()
        cmake_language(CALL ${check})
      endif()
    endif()
    if(problem)
      message(FATAL_ERROR "${table}: ${problem} in the row\n  ${line}")
    endif()
    list(APPEND names ${name})
    foreach(column IN LISTS columns)
      set(${prefix}_${name}_${column} "${${column}}")
      set(${prefix}_${name}_${column} "${${column}}" PARENT_SCOPE)
    endforeach()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${table} has no rows")
  endif()
  set(${prefix}s ${names} PARENT_SCOPE)
endfunction()

# odbc_installer_write_or_check(FILE TEXT WHAT SOURCES): writes TEXT, made from the tables, to
# FILE; with CHECK on, fails unless FILE holds it, saying that WHAT "is not what" SOURCES.
function(odbc_installer_write_or_check file text what sources)
  if(CHECK)
    file(READ ${file} committed)
    if(NOT committed STREQUAL text)
      message(FATAL_ERROR "${what} is not what ${sources}; write it again with\n"
        "  cmake -P cmake/write_presets.cmake\nand commit it with the rows.")
    endif()
    message(STATUS "${what} is what ${sources}")
  else()
    file(WRITE ${file} "${text}")
    message(STATUS "wrote ${what}")
  endif()
endfunction()
