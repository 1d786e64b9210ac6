# SPDX-License-Identifier: MIT
# riscv64: 64-bit little-endian RISC-V, cross-built by clang; needs binutils-riscv64-linux-gnu,
# libc6-dev-riscv64-cross, libstdc++-12-dev-riscv64-cross, libgcc-12-dev-riscv64-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(ODBC_INSTALLER_TRIPLET riscv64-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
