# SPDX-License-Identifier: MIT
# powerpc: 32-bit big-endian PowerPC, cross-built by clang; needs binutils-powerpc-linux-gnu,
# libc6-dev-powerpc-cross, libstdc++-12-dev-powerpc-cross, libgcc-12-dev-powerpc-cross
# and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(ODBC_INSTALLER_TRIPLET powerpc-linux-gnu)
set(ODBC_INSTALLER_QEMU qemu-ppc)
# clang 14 would take the start files from the host's /usr/lib32 (x86)
# before the target's own; -B puts the target's first. -msecure-plt, which
# Debian's own powerpc compiler defaults to, keeps the PLT out of a
# writable and executable segment.
set(ODBC_INSTALLER_TARGET_FLAGS "-B/usr/powerpc-linux-gnu/lib -msecure-plt")
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
