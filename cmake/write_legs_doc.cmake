# SPDX-License-Identifier: MIT
# Writes the table of legs in docs/testing.md, between its "legs: begin" and "legs: end"
# markers: a row a leg of cmake/legs.txt, in the order they run, with the word sizes and byte
# orders of the rows of cmake/architectures.txt it builds for, and its line. DOC names another
# file (a test's planted copy). cmake/write_presets.cmake runs it; so may CMake 3.18 (Debian 11):
#   cmake [-DCHECK=ON] [-DDOC=FILE] -P cmake/write_legs_doc.cmake
cmake_minimum_required(VERSION 3.18...4.3)
# Read once: cmake/write_presets.cmake, which includes this file, has read the tables already.
if(NOT DEFINED odbc_installer_legs)
  include(${CMAKE_CURRENT_LIST_DIR}/legs.cmake)
  odbc_installer_read_architectures()
  odbc_installer_read_legs()
endif()
if(NOT DOC)
  get_filename_component(DOC ${CMAKE_CURRENT_LIST_DIR}/../docs/testing.md ABSOLUTE)
endif()

set(table "<!-- legs: begin -->
| leg | word size, byte order | what it builds and runs |
|---|---|---|
")
foreach(leg IN LISTS odbc_installer_legs)
  # "64 and 32, little": each word size and each byte order once, in the order built.
  set(bits)
  set(endians)
  foreach(build IN LISTS odbc_installer_leg_${leg}_builds)
    list(APPEND bits ${odbc_installer_architecture_${build}_bits})
    list(APPEND endians ${odbc_installer_architecture_${build}_endian})
  endforeach()
  list(REMOVE_DUPLICATES bits)
  list(REMOVE_DUPLICATES endians)
  list(JOIN bits " and " bits)
  list(JOIN endians " and " endians)
  string(APPEND table "| `${leg}` | ${bits}, ${endians} | ${odbc_installer_leg_${leg}_about} |\n")
endforeach()
string(APPEND table "<!-- legs: end -->")

file(READ ${DOC} text)
string(FIND "${text}" "<!-- legs: begin -->" begin)
string(FIND "${text}" "<!-- legs: end -->" end)
if(begin EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${DOC} has no \"<!-- legs: begin -->\" and \"<!-- legs: end -->\" markers, in that order")
endif()
string(SUBSTRING "${text}" 0 ${begin} before)
math(EXPR end "${end} + 18")
string(SUBSTRING "${text}" ${end} -1 after)
set(written "${before}${table}${after}")

odbc_installer_write_or_check(${DOC} "${written}" "the table of legs in ${DOC}" "cmake/legs.txt gives")
