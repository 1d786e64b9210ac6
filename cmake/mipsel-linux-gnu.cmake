# SPDX-License-Identifier: MIT
# mipsel: 32-bit little-endian MIPS, o32 ABI, cross-built by clang; needs binutils-mipsel-linux-gnu,
# libc6-dev-mipsel-cross, libstdc++-12-dev-mipsel-cross, libgcc-12-dev-mipsel-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(ODBC_INSTALLER_TRIPLET mipsel-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
