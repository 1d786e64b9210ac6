# SPDX-License-Identifier: MIT
# Writes cmake/presets/legs.json and, through cmake/write_legs_doc.cmake, the table of legs in
# docs/testing.md, from cmake/legs.txt (its header says what is made) and the cross rows of
# cmake/architectures.txt.
#   cmake -P cmake/write_presets.cmake             writes them
#   cmake -DCHECK=ON -P cmake/write_presets.cmake  fails when they are not what the tables give
cmake_minimum_required(VERSION 3.19...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/legs.cmake)
odbc_installer_read_architectures()
odbc_installer_read_legs()
set(output ${CMAKE_CURRENT_LIST_DIR}/presets/legs.json)

# The test presets written by hand, which the written ones may inherit.
set(own_settings)
foreach(file ${CMAKE_CURRENT_LIST_DIR}/presets/settings.json)
  file(READ ${file} json)
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" testPresets)
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON preset GET "${json}" testPresets ${i} name)
      list(APPEND own_settings ${preset})
    endforeach()
  endif()
endforeach()

# Every configure preset written there is a leg's: one that no row names
# would never run.
file(READ ${CMAKE_CURRENT_LIST_DIR}/presets/settings.json json)
string(JSON count LENGTH "${json}" configurePresets)
math(EXPR last "${count} - 1")
set(named)
foreach(leg IN LISTS odbc_installer_legs)
  list(APPEND named ${odbc_installer_leg_${leg}_presets})
endforeach()
foreach(i RANGE ${last})
  string(JSON preset GET "${json}" configurePresets ${i} name)
  string(JSON hidden ERROR_VARIABLE none GET "${json}" configurePresets ${i} hidden)
  if(NOT hidden AND NOT preset IN_LIST named)
    message(FATAL_ERROR "cmake/presets/settings.json: the configure preset ${preset}, which no leg of "
      "cmake/legs.txt names: name it in a leg's PRESETS, or move it to CMakePresets.json")
  endif()
endforeach()

set(configure_presets)
set(build_presets)
set(test_presets)
set(workflow_presets)
foreach(name IN LISTS odbc_installer_architectures)
  if(NOT odbc_installer_architecture_${name}_build STREQUAL "cross")
    continue()
  endif()
  foreach(column IN LISTS odbc_installer_architecture_columns)
    set(${column} "${odbc_installer_architecture_${name}_${column}}")
  endforeach()
  string(APPEND configure_presets "
    {
      \"name\": \"${name}\",
      \"inherits\": \"cross\",
      \"displayName\": \"${name}: ${bits}-bit ${endian}-endian ${about}, cross-built with clang, run under ${emulator}\",
      \"cacheVariables\": {\"ODBC_INSTALLER_TRIPLET\": \"${triplet}\"}
    },")
endforeach()
foreach(leg IN LISTS odbc_installer_legs)
  list(JOIN odbc_installer_leg_${leg}_areas "|" areas)
  foreach(name IN LISTS odbc_installer_leg_${leg}_presets)
    # The test preset leaves out what its build leaves: the label slow, and test names.
    set(leaves ${odbc_installer_leg_${leg}_leaves_${name}})
    set(tests ${leaves})
    list(REMOVE_ITEM tests slow others ${odbc_installer_areas})
    set(exclude)
    if("slow" IN_LIST leaves)
      list(APPEND exclude "\"label\": \"slow\"")
    endif()
    if(tests)
      list(JOIN tests "|" tests)
      list(APPEND exclude "\"name\": \"^(${tests})$\"")
    endif()
    set(filter "\"include\": {\"label\": \"^(${areas})$\"}")
    if(exclude)
      list(JOIN exclude ", " exclude)
      string(APPEND filter ", \"exclude\": {${exclude}}")
    endif()
    set(inherits "\"base\"")
    if("${name}-tests" IN_LIST own_settings)
      set(inherits "[\"${name}-tests\", \"base\"]")
    endif()
    string(APPEND build_presets "
    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"},")
    string(APPEND test_presets "
    {
      \"name\": \"${name}\",
      \"inherits\": ${inherits},
      \"configurePreset\": \"${name}\",
      \"filter\": {${filter}},
      \"output\": {\"outputLogFile\": \"\${sourceDir}/build/logs/${leg}/${name}.ctest.log\"}
    },")
    string(APPEND workflow_presets "
    {
      \"name\": \"${name}\",
      \"steps\": [{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}, {\"type\": \"test\", \"name\": \"${name}\"}]
    },")
  endforeach()
endforeach()
foreach(kind configure build test workflow)
  string(REGEX REPLACE ",$" "" ${kind}_presets "${${kind}_presets}")
endforeach()

set(presets "{
  \"version\": 6,
  \"vendor\": {
    \"odbc_installer\": \"Written by cmake -P cmake/write_presets.cmake from cmake/legs.txt and cmake/architectures.txt: change the rows, then run it.\"
  },
  \"include\": [\"settings.json\"],
  \"configurePresets\": [${configure_presets}
  ],
  \"buildPresets\": [${build_presets}
  ],
  \"testPresets\": [${test_presets}
  ],
  \"workflowPresets\": [${workflow_presets}
  ]
}
")

odbc_installer_write_or_check(${output} "${presets}" cmake/presets/legs.json
  "cmake/legs.txt and cmake/architectures.txt give")
# And the table of legs in docs/testing.md.
include(${CMAKE_CURRENT_LIST_DIR}/write_legs_doc.cmake)
