# SPDX-License-Identifier: MIT
# proof: names on 32_signed
# Names of 4 GiB or more refused first, by `length >> 32`, written for a
# 64-bit size_t: where size_t has 32 bits the shift is undefined (x86
# takes its count modulo 32 and refuses every name).
/^    const std::size_t length = std::strlen(dsn);$/a\
    if ((length >> 32) != 0) {\
        return FALSE;\
    }
