# SPDX-License-Identifier: MIT
# proof: long_names on 64_signed
# The name measured again for the limit, rather than by the length kept:
# the verdicts stay right, but a long name is read to its end twice.
s/length > SQL_MAX_DSN_LENGTH/std::strlen(dsn) > SQL_MAX_DSN_LENGTH/
