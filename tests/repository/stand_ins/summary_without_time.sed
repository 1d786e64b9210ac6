# SPDX-License-Identifier: MIT
# The summary names each leg and its status, but no longer its time.
s|printf '  %-13s %s in %s\\n' "\$name" "\$(outcome "\$name")" "\$(took "\${seconds_of\[\$name\]}")"|printf '  %-13s %s\\n' "$name" "$(outcome "$name")"|
