# SPDX-License-Identifier: MIT
# Writes cmake/presets/architectures.json, which CMakePresets.json includes:
# a configure, build, test and workflow preset for each cross row of
# cmake/architectures.txt, named after the row.
#   cmake -P cmake/write_presets.cmake             writes the file
#   cmake -DCHECK=ON -P cmake/write_presets.cmake  fails when the file is not
#                                                  what the rows give
# The settings every cross preset shares live in the hidden presets of
# cmake/presets/common.json, written by hand: the configure preset "cross"
# and the test preset "other-toolchain".
cmake_minimum_required(VERSION 3.18...4.3)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
odbc_installer_read_architectures()
set(output ${CMAKE_CURRENT_LIST_DIR}/presets/architectures.json)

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
  string(APPEND build_presets "
    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"},")
  string(APPEND test_presets "
    {\"name\": \"${name}\", \"inherits\": \"other-toolchain\", \"configurePreset\": \"${name}\"},")
  string(APPEND workflow_presets "
    {
      \"name\": \"${name}\",
      \"steps\": [{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}, {\"type\": \"test\", \"name\": \"${name}\"}]
    },")
endforeach()
foreach(kind configure build test workflow)
  string(REGEX REPLACE ",$" "" ${kind}_presets "${${kind}_presets}")
endforeach()

set(presets "{
  \"version\": 6,
  \"vendor\": {
    \"odbc_installer\": \"Written by cmake -P cmake/write_presets.cmake from cmake/architectures.txt: change the rows, then run it.\"
  },
  \"include\": [\"common.json\"],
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

if(CHECK)
  file(READ ${output} committed)
  if(NOT committed STREQUAL presets)
    message(FATAL_ERROR "cmake/presets/architectures.json is not what cmake/architectures.txt "
      "gives; write it again with\n  cmake -P cmake/write_presets.cmake\nand commit it with the rows.")
  endif()
  message(STATUS "cmake/presets/architectures.json is what cmake/architectures.txt gives")
else()
  file(WRITE ${output} "${presets}")
  message(STATUS "wrote ${output}")
endif()
