# SPDX-License-Identifier: MIT
# ppc64: 64-bit big-endian POWER, ELFv1 ABI, cross-built by clang; needs
# binutils-powerpc64-linux-gnu, libc6-dev-ppc64-cross, libstdc++-12-dev-ppc64-cross,
# libgcc-12-dev-ppc64-cross and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(ODBC_INSTALLER_TRIPLET powerpc64-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
