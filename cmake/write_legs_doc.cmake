# SPDX-License-Identifier: MIT
# Writes the table of legs in docs/testing.md, between its "legs: begin"
# and "legs: end" markers, from cmake/legs.txt (the cross rows' legs from
# cmake/architectures.txt): a row a leg, in the order they run, with its
# word sizes and byte order and its line.
#   cmake -P cmake/write_legs_doc.cmake             writes it
#   cmake -DCHECK=ON -P cmake/write_legs_doc.cmake  fails when it is not what
#                                                   the rows give
# DOC names another file to write or check (a test's planted copy).
# cmake/write_presets.cmake runs it too, so that one command writes all
# that the tables make. CMake 3.18 reads it, as Debian 11 has.
cmake_minimum_required(VERSION 3.18...4.3)
# Read once: cmake/write_presets.cmake, which includes this file, has read
# the legs already.
if(NOT DEFINED odbc_installer_legs)
  include(${CMAKE_CURRENT_LIST_DIR}/legs.cmake)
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
  string(APPEND table "| `${leg}` | ${odbc_installer_leg_${leg}_words} | ${odbc_installer_leg_${leg}_about} |\n")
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

odbc_installer_write_made(${DOC} "${written}" "the table of legs in ${DOC}" "cmake/legs.txt gives")
