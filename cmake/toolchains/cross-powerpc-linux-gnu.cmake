# SPDX-License-Identifier: MIT
# powerpc, beyond cross.cmake: clang 14 would take the start files from the host's
# /usr/lib32 (x86) before the target's; -B puts the target's first. -msecure-plt,
# Debian's powerpc compiler's default, keeps the PLT out of a writable, executable segment.
set(ODBC_INSTALLER_TARGET_FLAGS "-B/usr/powerpc-linux-gnu/lib -msecure-plt")
