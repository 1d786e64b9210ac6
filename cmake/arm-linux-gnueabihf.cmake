# SPDX-License-Identifier: MIT
# armhf: 32-bit little-endian Arm, hard float, cross-built by clang; needs binutils-arm-linux-gnueabihf,
# libc6-dev-armhf-cross, libstdc++-12-dev-armhf-cross, libgcc-12-dev-armhf-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ODBC_INSTALLER_TRIPLET arm-linux-gnueabihf)
set(ODBC_INSTALLER_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
