# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The name written as name_written.sed writes it, with the reserved
# characters searched for in the reverse order, which changes no verdict:
# CBMC then meets the rules' verdict violated before the name written, and
# the refusal on the name must hold all the same (proof.sh checks a
# stand-in for every property, not up to the first it finds violated).
s/reserved_characters\[\] = "\[\]{}(),;?\*=!@\\\\";/reserved_characters[] = "\\\\@!=*?;,)(}{][";/
s/return TRUE;/const_cast<char *>(dsn)[0] ^= 0x20;\
    return TRUE;/
