// SPDX-License-Identifier: MIT
#include "odbc_installer.h"

#include <cstring>

// Searched for in this order; the first one found settles the verdict, so
// the order only decides how much work a refusal takes. The search stops
// before the array's own terminator, which strchr finds in every name.
// A plain array and an index loop are the C++ that the model checker of
// tests/proof/ reads, so the proof checks this very file; it parses
// neither std::array, std::string_view nor a range-based for.
// NOLINTNEXTLINE(modernize-avoid-c-arrays): see above.
static constexpr char reserved_characters[] = "[]{}(),;?*=!@\\";
static constexpr std::size_t reserved_count = sizeof reserved_characters - 1;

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

    // Kept a loop over the array's known length (not unrolled, not std::any_of): docs/testing.md, "Benchmark".
#pragma GCC unroll 1
    // NOLINTNEXTLINE(modernize-loop-convert): the index loop is for the model checker, see above.
    for (std::size_t i = 0; i < reserved_count; ++i) {
        if (std::strchr(dsn, reserved_characters[i]) != nullptr) {
            return FALSE;
        }
    }
    return TRUE;
}
