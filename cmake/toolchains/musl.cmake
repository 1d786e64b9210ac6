# SPDX-License-Identifier: MIT
# The body of each musl toolchain file: the host's gcc and g++ against Debian's musl
# through musl-gcc's specs file ODBC_INSTALLER_MUSL_SPECS, ODBC_INSTALLER_MUSL_FLAGS (a
# list) added to every compile and link; the programs run through musl's dynamic linker.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# Debian has no libstdc++ for musl, and g++ would link glibc's: the C driver links C++
# (below), where a program needing the C++ runtime fails; those (GoogleTest, benchmark) go.
set(ODBC_INSTALLER_CXX_RUNTIME OFF)
# The toolchain probe must then need musl's libc.so: a link without the specs takes glibc's.
set(ODBC_INSTALLER_LIBC_SONAME libc.so)

if(NOT EXISTS "${ODBC_INSTALLER_MUSL_SPECS}")
  message(FATAL_ERROR "No musl specs file at ${ODBC_INSTALLER_MUSL_SPECS} (Debian package musl-dev)")
endif()
# The specs file's -nostdinc drops libstdc++'s headers too: back as -isystem, as g++ lists them.
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} ${ODBC_INSTALLER_MUSL_FLAGS} -x c++ -E -v /dev/null
  OUTPUT_QUIET ERROR_VARIABLE search RESULT_VARIABLE status)
string(REGEX REPLACE ".*#include <...> search starts here:\n(.*)\nEnd of search list.*" "\\1"
  search "${search}")
string(REPLACE "\n" ";" search "${search}")
set(libstdcxx_includes "")
foreach(folder IN LISTS search)
  string(STRIP "${folder}" folder)
  if(folder MATCHES "/c\\+\\+/")
    string(APPEND libstdcxx_includes " -isystem ${folder}")
  endif()
endforeach()
if(NOT status EQUAL 0 OR NOT libstdcxx_includes)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} lists no libstdc++ header folder")
endif()

list(JOIN ODBC_INSTALLER_MUSL_FLAGS " " musl_flags)
string(STRIP "${musl_flags} -specs=${ODBC_INSTALLER_MUSL_SPECS}" musl_flags)
set(CMAKE_C_FLAGS_INIT "${musl_flags}")
# libstdc++'s bits/os_defines.h, made for glibc, asks __GLIBC_PREREQ: musl is a current
# glibc there (no obsolete isinf and isnan, pthreads in libc). Quoted for the shell.
set(CMAKE_CXX_FLAGS_INIT "${musl_flags}${libstdcxx_includes} '-D__GLIBC_PREREQ(major,minor)=1'")

set(CMAKE_CXX_CREATE_SHARED_LIBRARY
  "<CMAKE_C_COMPILER> <CMAKE_SHARED_LIBRARY_CXX_FLAGS> <LANGUAGE_COMPILE_FLAGS> <LINK_FLAGS> <CMAKE_SHARED_LIBRARY_CREATE_CXX_FLAGS> <SONAME_FLAG><TARGET_SONAME> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>")
set(CMAKE_CXX_LINK_EXECUTABLE
  "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
