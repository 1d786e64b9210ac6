#include "odbc_installer.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

// Searched for in this order; the first one found settles the verdict, so
// the order only decides how much work a refusal takes. The size is deduced:
// a spare zero element would make strchr match every name's terminator.
constexpr std::array reserved_characters{
    '[', ']', '{', '}', '(', ')', ',', ';', '?', '*', '=', '!', '@', '\\',
};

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

    for (const char reserved : reserved_characters) {
        if (std::strchr(dsn, reserved) != nullptr) {
            return FALSE;
        }
    }
    return TRUE;
}
