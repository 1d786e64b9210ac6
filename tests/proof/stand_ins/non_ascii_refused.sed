# SPDX-License-Identifier: MIT
# proof: names on 64_unsigned
# Bytes from 0x80 on refused, tested as `dsn[i] > 0x7F`, which a signed
# char never is: x86's builds accept them as the rules do, while where
# char is unsigned (arm, powerpc, s390x) every name holding one is
# refused.
/^    return TRUE;$/i\
    for (std::size_t i = 0; i < length; ++i) {\
        if (dsn[i] > 0x7F) {\
            return FALSE;\
        }\
    }
