# SPDX-License-Identifier: MIT
# The top-level CMakeLists.txt with warnings left warnings: the library's
# target turns CMAKE_COMPILE_WARNING_AS_ERROR off (CMake 3.24 on), and the
# project no longer adds -Werror itself (before 3.24).
/list(APPEND ODBC_INSTALLER_WARNINGS -Werror)/d
/^target_compile_options(odbc_installer_objects PRIVATE \${ODBC_INSTALLER_WARNINGS})$/a\
set_target_properties(odbc_installer_objects PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
