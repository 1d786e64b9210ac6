# SPDX-License-Identifier: MIT
# powerpc, beyond cmake/toolchains/cross.cmake: clang 14 would take the start files
# from the host's /usr/lib32 (x86) before the target's own; -B puts the
# target's first. -msecure-plt, which Debian's own powerpc compiler defaults
# to, keeps the PLT out of a writable and executable segment.
set(ODBC_INSTALLER_TARGET_FLAGS "-B/usr/powerpc-linux-gnu/lib -msecure-plt")
