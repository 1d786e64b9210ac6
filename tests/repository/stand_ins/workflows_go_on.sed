# SPDX-License-Identifier: MIT
# leg_workflows goes on past a failing preset, its status the last one's.
s/leg_preset "\$1" "\$preset" <\/dev\/null || return 1/leg_preset "$1" "$preset" <\/dev\/null/
