# SPDX-License-Identifier: MIT
# x86_64 against Debian's musl, with the host's gcc and g++; needs musl,
# musl-dev and musl-tools. No GoogleTest suites (see musl.cmake).
set(ODBC_INSTALLER_MUSL_SPECS /usr/lib/x86_64-linux-musl/musl-gcc.specs)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
