# SPDX-License-Identifier: MIT
# armel: 32-bit little-endian Arm, ARMv5TE with soft float, cross-built by clang; needs
# binutils-arm-linux-gnueabi, libc6-dev-armel-cross, libstdc++-12-dev-armel-cross,
# libgcc-12-dev-armel-cross and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(ODBC_INSTALLER_TRIPLET arm-linux-gnueabi)
set(ODBC_INSTALLER_QEMU qemu-arm)
# ARMv5TE has no exclusive load and store, so clang makes the test programs'
# C++ atomics calls into libatomic. Only the programs link it: the library
# uses no atomics, and needs the C library alone.
set(ODBC_INSTALLER_EXE_LINKER_FLAGS -latomic)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
