# SPDX-License-Identifier: MIT
# 32-bit x86 against Debian's musl, with the host's gcc and g++ and -m32 (musl:i386,
# g++-multilib). musl-dev:i386 depends on the i386 compiler, so it cannot be installed
# beside the amd64 one: scripts/musl_i386_dev.sh unpacks it into the folder
# ODBC_INSTALLER_MUSL_I386_DEV names. No GoogleTest suites (musl.cmake).
if(NOT ODBC_INSTALLER_MUSL_I386_DEV)
  message(FATAL_ERROR "cmake/toolchains/i686-linux-musl.cmake needs "
    "-DODBC_INSTALLER_MUSL_I386_DEV=<folder>, made by scripts/musl_i386_dev.sh <folder>")
endif()
get_filename_component(ODBC_INSTALLER_MUSL_I386_DEV "${ODBC_INSTALLER_MUSL_I386_DEV}" ABSOLUTE)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ODBC_INSTALLER_MUSL_I386_DEV)
set(ODBC_INSTALLER_MUSL_SPECS ${ODBC_INSTALLER_MUSL_I386_DEV}/usr/lib/i386-linux-musl/musl-gcc.specs)
if(NOT EXISTS "${ODBC_INSTALLER_MUSL_SPECS}")
  message(FATAL_ERROR "No musl-dev:i386 files in ${ODBC_INSTALLER_MUSL_I386_DEV}: "
    "run scripts/musl_i386_dev.sh ${ODBC_INSTALLER_MUSL_I386_DEV}")
endif()
# The specs file replaces the link spec that would pass -m elf_i386 for -m32.
set(ODBC_INSTALLER_MUSL_FLAGS -m32 -Wl,-m,elf_i386)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
