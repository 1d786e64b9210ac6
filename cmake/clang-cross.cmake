# SPDX-License-Identifier: MIT
# The body of each cross toolchain file: clang for the GNU triplet
# ODBC_INSTALLER_TRIPLET, with Debian's cross libraries under
# /usr/<triplet>, and programs run by the qemu user-mode emulator
# ODBC_INSTALLER_QEMU; ODBC_INSTALLER_TARGET_FLAGS, where set, adds to the
# compiler flags, and ODBC_INSTALLER_EXE_LINKER_FLAGS to the link flags of
# programs (not of the library).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
# In the flags rather than CMAKE_<LANG>_COMPILER_TARGET, so that the target
# reaches every compiler call that is handed the flags.
string(STRIP "--target=${ODBC_INSTALLER_TRIPLET} ${ODBC_INSTALLER_TARGET_FLAGS}" target_flags)
set(CMAKE_C_FLAGS_INIT "${target_flags}")
set(CMAKE_CXX_FLAGS_INIT "${target_flags}")
if(DEFINED ODBC_INSTALLER_EXE_LINKER_FLAGS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "${ODBC_INSTALLER_EXE_LINKER_FLAGS}")
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${ODBC_INSTALLER_QEMU} -L /usr/${ODBC_INSTALLER_TRIPLET})

set(CMAKE_FIND_ROOT_PATH /usr/${ODBC_INSTALLER_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
