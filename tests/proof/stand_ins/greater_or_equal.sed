# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# >= for >: a name of exactly 32 bytes is refused.
s/length > SQL_MAX_DSN_LENGTH/length >= SQL_MAX_DSN_LENGTH/
