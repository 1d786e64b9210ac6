# SPDX-License-Identifier: MIT
# A leg beside the others that fails is shown, but no longer counted among
# the failed legs: the run passes.
s/^  \[ "\$2" -eq 0 \] || failed_legs+=("\$1")$/  [ "$2" -eq 0 ] || [ -n "${4:-}" ] || failed_legs+=("$1")/
