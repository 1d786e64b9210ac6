# SPDX-License-Identifier: MIT
# A usage error exits 1, as a failed check does, not 2.
/^usage_error() {/,/^}/s/exit 2/exit 1/
