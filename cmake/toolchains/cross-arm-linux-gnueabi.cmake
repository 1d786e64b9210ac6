# SPDX-License-Identifier: MIT
# armel, beyond cross.cmake: ARMv5TE has no exclusive load and store, so clang makes
# the test programs' C++ atomics libatomic calls. The library uses none: programs only.
set(ODBC_INSTALLER_EXE_LINKER_FLAGS -latomic)
