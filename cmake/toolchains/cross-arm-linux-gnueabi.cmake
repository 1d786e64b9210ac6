# SPDX-License-Identifier: MIT
# armel, beyond cmake/toolchains/cross.cmake: ARMv5TE has no exclusive load and store,
# so clang makes the test programs' C++ atomics calls into libatomic. Only
# the programs link it: the library uses no atomics, and needs the C library
# alone.
set(ODBC_INSTALLER_EXE_LINKER_FLAGS -latomic)
