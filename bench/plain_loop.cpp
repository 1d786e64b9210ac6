// SPDX-License-Identifier: MIT
// The benchmark's baseline: the library's steps written as the plainest
// loop, built into a shared library of its own with the library's flags,
// so that a call to it costs what a call into the library costs. The
// reserved characters are the tests' (tests/lib/rules.h).
#include "plain_loop.h"
#include "../tests/lib/rules.h"

#include <cstddef>
#include <cstring>

extern "C" BOOL plain_loop(const char *dsn)
{
    if (dsn == nullptr) {
        return FALSE;
    }
    const std::size_t length = std::strlen(dsn);
    if (length == 0 || length > SQL_MAX_DSN_LENGTH) {
        return FALSE;
    }
#pragma GCC unroll 1
    for (std::size_t i = 0; i < RULES_RESERVED_COUNT; ++i) {
        if (std::strchr(dsn, rules_reserved[i]) != nullptr) {
            return FALSE;
        }
    }
    return TRUE;
}
