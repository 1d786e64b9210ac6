# SPDX-License-Identifier: MIT
# cmake -DSOURCE=DIR -P preset_settings.cmake
# Every test preset that is not hidden, in CMakePresets.json and the files
# it includes, must print a failing test's output and fail when it finds no
# test (output.outputOnFailure, execution.noTestsAction "error"), itself or
# through the presets it inherits; and every workflow preset must end in a
# test step, after a configure and a build step. Otherwise a leg can pass
# having run nothing, or fail without saying why.
cmake_minimum_required(VERSION 3.25)

set(failures "")

# for_each_element(VARIABLE MEMBER COMMAND): COMMAND(ELEMENT) for each
# element of the array MEMBER of the JSON in VARIABLE, where it has one. A
# macro, so that COMMAND, a macro too where it collects, works in the
# caller's scope.
macro(for_each_element variable member command)
  string(JSON _count ERROR_VARIABLE _none LENGTH "${${variable}}" ${member})
  if(NOT _none AND _count GREATER 0)
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE ${_last})
      string(JSON _element GET "${${variable}}" ${member} ${_i})
      cmake_language(CALL ${command} "${_element}")
    endforeach()
  endif()
endmacro()

function(add_test_preset preset)
  string(JSON name GET "${preset}" name)
  set_property(GLOBAL PROPERTY test_preset_${name} "${preset}")
  set_property(GLOBAL APPEND PROPERTY test_presets ${name})
endfunction()
function(add_workflow_preset preset)
  set_property(GLOBAL APPEND PROPERTY workflow_presets "${preset}")
endfunction()
# read_presets(FILE): the test and workflow presets of FILE and of the
# files it includes, named relative to its folder.
function(read_presets file)
  get_filename_component(folder ${file} DIRECTORY)
  file(READ ${file} json)
  set_property(GLOBAL APPEND PROPERTY files ${file})
  for_each_element(json testPresets add_test_preset)
  for_each_element(json workflowPresets add_workflow_preset)
  for_each_element(json include read_included)
endfunction()
function(read_included included)
  read_presets(${folder}/${included})
endfunction()
read_presets(${SOURCE}/CMakePresets.json)

macro(add_parent parent)
  list(APPEND parents ${parent})
endmacro()
# setting_of(OUT NAME MEMBER KEY): the preset's own value, else the first
# one of the presets it inherits, in their order.
function(setting_of out name member key)
  get_property(preset GLOBAL PROPERTY test_preset_${name})
  string(JSON value ERROR_VARIABLE none GET "${preset}" ${member} ${key})
  if(NOT none)
    set(${out} "${value}" PARENT_SCOPE)
    return()
  endif()
  set(parents "")
  string(JSON kind ERROR_VARIABLE none TYPE "${preset}" inherits)
  if(kind STREQUAL "STRING")
    string(JSON parents GET "${preset}" inherits)
  else()
    for_each_element(preset inherits add_parent)
  endif()
  foreach(parent IN LISTS parents)
    setting_of(value ${parent} ${member} ${key})
    if(NOT value STREQUAL "")
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

get_property(test_presets GLOBAL PROPERTY test_presets)
set(checked 0)
foreach(name IN LISTS test_presets)
  get_property(preset GLOBAL PROPERTY test_preset_${name})
  string(JSON hidden ERROR_VARIABLE none GET "${preset}" hidden)
  if(hidden)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  setting_of(on_failure ${name} output outputOnFailure)
  setting_of(no_tests ${name} execution noTestsAction)
  if(NOT on_failure)
    list(APPEND failures "the test preset ${name} does not print a failing test's output (outputOnFailure)")
  endif()
  if(NOT no_tests STREQUAL "error")
    list(APPEND failures "the test preset ${name} passes when it finds no test (noTestsAction is '${no_tests}')")
  endif()
endforeach()

macro(add_step step)
  string(JSON _type GET "${step}" type)
  list(APPEND types ${_type})
endmacro()
get_property(workflow_presets GLOBAL PROPERTY workflow_presets)
foreach(preset IN LISTS workflow_presets)
  string(JSON name GET "${preset}" name)
  set(types "")
  for_each_element(preset steps add_step)
  if(NOT types STREQUAL "configure;build;test")
    list(JOIN types ", " steps)
    list(APPEND failures "the workflow preset ${name} has the steps '${steps}', not a configure, a build and a test")
  endif()
endforeach()

list(LENGTH workflow_presets workflows)
get_property(files GLOBAL PROPERTY files)
if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "In ${files}:\n  ${failures}")
endif()
message(STATUS "${checked} test presets fail on finding no test and print a failure's output; "
  "${workflows} workflow presets end in a test step")
