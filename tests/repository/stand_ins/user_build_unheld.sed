# SPDX-License-Identifier: MIT
# user-build without the areas check of its build.
/^as_builder bash "\$work\/src\/scripts\/lib\/areas.sh"/,/exit 1$/d
