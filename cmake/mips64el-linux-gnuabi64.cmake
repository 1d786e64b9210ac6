# SPDX-License-Identifier: MIT
# mips64el: 64-bit little-endian MIPS, n64 ABI, cross-built by clang; needs
# binutils-mips64el-linux-gnuabi64, libc6-dev-mips64el-cross, libstdc++-12-dev-mips64el-cross,
# libgcc-12-dev-mips64el-cross and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ODBC_INSTALLER_TRIPLET mips64el-linux-gnuabi64)
set(ODBC_INSTALLER_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
