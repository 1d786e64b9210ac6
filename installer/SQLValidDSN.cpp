// SPDX-License-Identifier: MIT
#include "odbc_installer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// Searched for in this order; the first one found settles the verdict, so
// the order only decides how much work a refusal takes. A string view holds
// no terminator, so none is ever searched for: strchr finds the terminator
// of every name.
constexpr std::string_view reserved_characters{"[]{}(),;?*=!@\\"};

} // namespace

extern "C" BOOL SQLValidDSN(const char *dsn)
{
    if (dsn == nullptr) {
        return FALSE;
    }

    // The whole name is measured, so a long name is refused on its length
    // before any character is searched for.
    const std::size_t length = std::strlen(dsn);
    if (length == 0 || length > SQL_MAX_DSN_LENGTH) {
        return FALSE;
    }

    // Kept a loop over the view (not unrolled, not std::any_of): docs/testing.md, "Benchmark".
#pragma GCC unroll 1
    for (const char reserved : reserved_characters) {
        // cppcheck-suppress useStlAlgorithm
        if (std::strchr(dsn, reserved) != nullptr) {
            return FALSE;
        }
    }
    return TRUE;
}
