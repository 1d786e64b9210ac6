# SPDX-License-Identifier: MIT
# arm64: 64-bit little-endian Arm, cross-built by clang; needs binutils-aarch64-linux-gnu,
# libc6-dev-arm64-cross, libstdc++-12-dev-arm64-cross, libgcc-12-dev-arm64-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ODBC_INSTALLER_TRIPLET aarch64-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
