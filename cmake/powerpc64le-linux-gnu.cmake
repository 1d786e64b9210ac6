# SPDX-License-Identifier: MIT
# ppc64el: 64-bit little-endian POWER, cross-built by clang; needs binutils-powerpc64le-linux-gnu,
# libc6-dev-ppc64el-cross, libstdc++-12-dev-ppc64el-cross, libgcc-12-dev-ppc64el-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(ODBC_INSTALLER_TRIPLET powerpc64le-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
