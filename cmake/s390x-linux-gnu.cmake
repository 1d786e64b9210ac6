# SPDX-License-Identifier: MIT
# s390x: 64-bit big-endian IBM Z, cross-built by clang; needs binutils-s390x-linux-gnu,
# libc6-dev-s390x-cross, libstdc++-12-dev-s390x-cross, libgcc-12-dev-s390x-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ODBC_INSTALLER_TRIPLET s390x-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
