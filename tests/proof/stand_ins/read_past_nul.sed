# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The name measured by a fixed scan of its first 33 bytes, which gives the
# right length up to 33 but reads past the NUL of every shorter name.
/const std::size_t length = std::strlen(dsn);/c\
    std::size_t length = 0;\
    for (std::size_t i = 0; i <= SQL_MAX_DSN_LENGTH; ++i) {\
        if (dsn[i] != '\\0' && length == i) {\
            ++length;\
        }\
    }
