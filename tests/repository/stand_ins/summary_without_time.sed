# SPDX-License-Identifier: MIT
# The summary gives each leg's status without its time.
s|^  printf '  %-13s %s\\n' "\$name" "\$said"$|  printf '  %-13s %s\\n' "$name" "${said% in *}"|
