# SPDX-License-Identifier: MIT
# A pause after the runner starts a leg beside the others and before it
# records the leg: a TERM that lands there must still end that leg.
/^      job_start "\$name" "\$log" run_leg "\$name"$/a\      sleep 1
