# SPDX-License-Identifier: MIT
# What the toolchain puts into every shared object, learnt from a probe linked as one: the
# C library's SONAME (libc_soname), the ELF test's one NEEDED, which a toolchain file's
# ODBC_INSTALLER_LIBC_SONAME must match, and the start files' exports (toolchain_exports:
# musl's _init, _fini), not held against the library. Linked at every configure, since
# try_compile caches its result; without LTO, which drops the call into the C library.
unset(probe_linked CACHE)
try_compile(probe_linked ${CMAKE_CURRENT_BINARY_DIR}/toolchain_probe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolchain_probe.c
  COMPILE_DEFINITIONS ${CMAKE_C_COMPILE_OPTIONS_PIC} -fno-lto
  LINK_OPTIONS ${CMAKE_SHARED_LIBRARY_CREATE_C_FLAGS} -fno-lto
  COPY_FILE ${CMAKE_CURRENT_BINARY_DIR}/toolchain_probe.so
  OUTPUT_VARIABLE probe_output)
if(NOT probe_linked)
  message(FATAL_ERROR "The toolchain probe did not link as a shared object:\n${probe_output}")
endif()
set(probe ${CMAKE_CURRENT_BINARY_DIR}/toolchain_probe.so)

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C readelf -dW ${probe}
  OUTPUT_VARIABLE probe_dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf (Debian package binutils) cannot read the toolchain probe")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" probe_needed "${probe_dynamic}")
set(libc_soname "")
foreach(entry IN LISTS probe_needed)
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" entry "${entry}")
  if(entry MATCHES "^libc\\.so(\\.[0-9]+)*$")
    set(libc_soname ${entry})
  endif()
endforeach()
if(NOT libc_soname)
  message(FATAL_ERROR "The toolchain probe needs no C library: ${probe_needed}")
endif()
if(DEFINED ODBC_INSTALLER_LIBC_SONAME AND NOT libc_soname STREQUAL ODBC_INSTALLER_LIBC_SONAME)
  message(FATAL_ERROR "The toolchain probe needs ${libc_soname}, "
    "not ${ODBC_INSTALLER_LIBC_SONAME} (ODBC_INSTALLER_LIBC_SONAME)")
endif()

# The probe's visible dynamic symbols, read as the export test reads the library's.
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../lib/symbols.sh --dyn-syms ${probe}
  OUTPUT_VARIABLE probe_symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tests/lib/symbols.sh cannot read the toolchain probe")
endif()
string(REPLACE "\n" ";" probe_symbols "${probe_symbols}")
set(toolchain_exports "")
foreach(line IN LISTS probe_symbols)
  string(REPLACE " " ";" fields "${line}")
  list(LENGTH fields count)
  if(count EQUAL 5)
    list(GET fields 2 visibility)
    list(GET fields 4 name)
    if(NOT visibility MATCHES "^(HIDDEN|INTERNAL)$")
      list(APPEND toolchain_exports ${name})
    endif()
  endif()
endforeach()
list(JOIN toolchain_exports " " toolchain_exports_text)
if(NOT toolchain_exports)
  set(toolchain_exports_text nothing)
endif()
message(STATUS "The toolchain's shared objects need ${libc_soname}; "
  "its start files export ${toolchain_exports_text}")
