# SPDX-License-Identifier: MIT
# The toolchain file of every cross row of cmake/architectures.txt, picked by its triplet:
#   cmake -S . -B build/s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/cross.cmake \
#     -DODBC_INSTALLER_TRIPLET=s390x-linux-gnu
# clang for that triplet, Debian's cross libraries in /usr/<triplet>, the row's qemu
# running programs. cross-<triplet>.cmake may add ODBC_INSTALLER_TARGET_FLAGS (compile)
# and ODBC_INSTALLER_EXE_LINKER_FLAGS (the programs' links, not the library's).
if(NOT ODBC_INSTALLER_TRIPLET)
  message(FATAL_ERROR "cmake/toolchains/cross.cmake needs -DODBC_INSTALLER_TRIPLET=<triplet>, "
    "the triplet of a cross row of cmake/architectures.txt")
endif()
# try_compile's projects read this file again, seeing only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ODBC_INSTALLER_TRIPLET)
list(REMOVE_DUPLICATES CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)

include(${CMAKE_CURRENT_LIST_DIR}/../architectures.cmake)
odbc_installer_read_architectures()
odbc_installer_find_architecture(architecture triplet ${ODBC_INSTALLER_TRIPLET})
if(NOT architecture OR NOT odbc_installer_architecture_${architecture}_build STREQUAL "cross")
  message(FATAL_ERROR "No cross row of cmake/architectures.txt has the triplet ${ODBC_INSTALLER_TRIPLET}")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${odbc_installer_architecture_${architecture}_processor})
include(${CMAKE_CURRENT_LIST_DIR}/cross-${ODBC_INSTALLER_TRIPLET}.cmake OPTIONAL)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
# In the flags, not CMAKE_<LANG>_COMPILER_TARGET: every call handed the flags gets it.
string(STRIP "--target=${ODBC_INSTALLER_TRIPLET} ${ODBC_INSTALLER_TARGET_FLAGS}" target_flags)
set(CMAKE_C_FLAGS_INIT "${target_flags}")
set(CMAKE_CXX_FLAGS_INIT "${target_flags}")
if(DEFINED ODBC_INSTALLER_EXE_LINKER_FLAGS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${ODBC_INSTALLER_EXE_LINKER_FLAGS}")
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${odbc_installer_architecture_${architecture}_emulator}
  -L /usr/${ODBC_INSTALLER_TRIPLET})

set(CMAKE_FIND_ROOT_PATH /usr/${ODBC_INSTALLER_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
