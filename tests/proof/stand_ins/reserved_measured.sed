# SPDX-License-Identifier: MIT
# proof: long_names on 64_signed
# The reserved characters counted at each call, by strlen, rather than
# once by the compiler: the verdicts stay right, but every call measures
# a string besides the name, before it, and long_names.c's strlen, which
# answers with the name's length, must measure the name alone.
/^static constexpr std::size_t reserved_count = /d
/^    if (dsn == nullptr) {$/i\
    const std::size_t reserved_count = std::strlen(reserved_characters);
