# SPDX-License-Identifier: MIT
# The README's CMake program app-static links the shared library's target:
# it builds and runs, but needs libodbc_installer.so at run time.
/^target_link_libraries(app-static PRIVATE odbc_installer::odbc_installer_static)$/s/_static)$/)/
