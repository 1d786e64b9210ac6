# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The limit one byte too high: a name of 33 bytes passes.
s/length > SQL_MAX_DSN_LENGTH/length > SQL_MAX_DSN_LENGTH + 1/
