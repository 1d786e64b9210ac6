# SPDX-License-Identifier: MIT
# The body of each musl toolchain file: the host's gcc and g++ building
# against Debian's musl through musl-gcc's specs file ODBC_INSTALLER_MUSL_SPECS;
# ODBC_INSTALLER_MUSL_FLAGS, a list where set, adds to every compile and
# link. The programs run on the host, through musl's dynamic linker.
#
# The specs file's -nostdinc also takes away libstdc++'s headers, which are
# given back as -isystem, as g++ itself lists them. libstdc++'s
# bits/os_defines.h, configured for glibc, asks __GLIBC_PREREQ for the glibc
# version; musl is what a current glibc is there (no obsolete isinf and
# isnan, the pthread functions in the C library), so every version is met.
#
# Debian has no libstdc++ built for musl, and g++ as the link driver would
# take glibc's. Whatever is C++ is therefore linked by the C driver: the
# library needs the C library alone, and a program that needed the C++
# runtime would fail to link rather than run with glibc's. The programs
# that need it, the GoogleTest suites and the benchmark, are not built.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(ODBC_INSTALLER_CXX_RUNTIME OFF)
# The configure's toolchain probe must then need musl's libc.so: a link
# that missed the specs file would take glibc's, and still run here.
set(ODBC_INSTALLER_LIBC_SONAME libc.so)

if(NOT EXISTS "${ODBC_INSTALLER_MUSL_SPECS}")
  message(FATAL_ERROR "No musl specs file at ${ODBC_INSTALLER_MUSL_SPECS} (Debian package musl-dev)")
endif()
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
# Quoted for the shell that runs the compile lines.
set(CMAKE_CXX_FLAGS_INIT "${musl_flags}${libstdcxx_includes} '-D__GLIBC_PREREQ(major,minor)=1'")

set(CMAKE_CXX_CREATE_SHARED_LIBRARY
  "<CMAKE_C_COMPILER> <CMAKE_SHARED_LIBRARY_CXX_FLAGS> <LANGUAGE_COMPILE_FLAGS> <LINK_FLAGS> <CMAKE_SHARED_LIBRARY_CREATE_CXX_FLAGS> <SONAME_FLAG><TARGET_SONAME> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>")
set(CMAKE_CXX_LINK_EXECUTABLE
  "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
