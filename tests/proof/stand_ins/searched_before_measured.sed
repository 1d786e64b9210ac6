# SPDX-License-Identifier: MIT
# proof: long_names on 64_signed
# The reserved characters searched for before the name is measured: the
# verdicts stay right, but a name too long is searched to its end,
# fourteen times, before its length refuses it.
/^#pragma GCC unroll 1$/,/^    }$/d
/^    const std::size_t length = std::strlen(dsn);$/i\
    for (std::size_t i = 0; i < reserved_count; ++i) {\
        if (std::strchr(dsn, reserved_characters[i]) != nullptr) {\
            return FALSE;\
        }\
    }
