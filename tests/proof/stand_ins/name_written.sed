# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The name changed in place, through its const pointer: an acceptable
# name's first byte gets its 0x20 bit flipped (an ASCII letter's case
# turned), which changes every byte value, before TRUE is returned.
s/return TRUE;/const_cast<char *>(dsn)[0] ^= 0x20;\
    return TRUE;/
