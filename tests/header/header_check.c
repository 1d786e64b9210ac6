/* SPDX-License-Identifier: MIT */
/*
 * Compiled by header.sh as each C and C++ standard, warnings as
 * errors, in these variants:
 * - as it stands;
 * - HEADER_CHECK_PREDEFINED: the constants arrive first, spelled otherwise
 *   than the header spells them, as another ODBC or system header would
 *   bring them: C takes an identical redefinition silently, so only a
 *   different spelling shows that the header leaves them alone;
 * - HEADER_CHECK_BOOL_MACRO: an earlier header has made BOOL a macro;
 * - HEADER_CHECK_BOOL_REMEDY: the program has its own typedef of BOOL and
 *   says so with `#define BOOL BOOL`, as the header tells it to;
 * - HEADER_CHECK_TYPEDEF_AFTER (C11, C17, C++): the program declares its
 *   own `typedef int BOOL;` after the header, which a header that made
 *   BOOL a macro would break.
 * HEADER_CHECK_VERSION_MAJOR, _MINOR and _PATCH, where given, are the
 * project's version as CMake read it from this header, which the
 * preprocessor must see the same.
 */
#ifdef HEADER_CHECK_PREDEFINED
#define TRUE (1)
#define FALSE (0)
#define SQL_MAX_DSN_LENGTH (32)
#endif
#ifdef HEADER_CHECK_BOOL_MACRO
#define BOOL int
#endif
#ifdef HEADER_CHECK_BOOL_REMEDY
typedef int BOOL;
#define BOOL BOOL
#endif

#include "odbc_installer.h"
#include "odbc_installer.h" /* a second include is harmless */

#ifdef HEADER_CHECK_TYPEDEF_AFTER
typedef int BOOL;
#endif

#ifdef HEADER_CHECK_VERSION_MAJOR
#if ODBC_INSTALLER_VERSION_MAJOR != HEADER_CHECK_VERSION_MAJOR || \
    ODBC_INSTALLER_VERSION_MINOR != HEADER_CHECK_VERSION_MINOR || \
    ODBC_INSTALLER_VERSION_PATCH != HEADER_CHECK_VERSION_PATCH
#error "the header's version macros disagree with the project's version"
#endif
#if ODBC_INSTALLER_VERSION != HEADER_CHECK_VERSION_MAJOR * 10000 + \
    HEADER_CHECK_VERSION_MINOR * 100 + HEADER_CHECK_VERSION_PATCH
#error "ODBC_INSTALLER_VERSION is not MAJOR * 10000 + MINOR * 100 + PATCH"
#endif
/* Taken apart as a caller would: a macro not wrapped whole in parentheses
   binds wrongly here, though it compares equal above. */
#if ODBC_INSTALLER_VERSION / 10000 != HEADER_CHECK_VERSION_MAJOR || \
    ODBC_INSTALLER_VERSION / 100 % 100 != HEADER_CHECK_VERSION_MINOR || \
    ODBC_INSTALLER_VERSION % 100 != HEADER_CHECK_VERSION_PATCH || \
    -ODBC_INSTALLER_VERSION != -(HEADER_CHECK_VERSION_MAJOR * 10000 + \
                                 HEADER_CHECK_VERSION_MINOR * 100 + HEADER_CHECK_VERSION_PATCH)
#error "ODBC_INSTALLER_VERSION does not hold together in arithmetic"
#endif
#endif

typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];

/* TRUE, FALSE and SQL_MAX_DSN_LENGTH are of type int, as a caller's int
   arithmetic expects: written 32u, `n < SQL_MAX_DSN_LENGTH` is false for a
   negative int n. C89 and C99 have no way to name a type; there the
   constants must be as wide as an int and above -1. */
#if defined(__cplusplus)
template <typename T> struct header_check_int { enum { yes = 0 }; };
template <> struct header_check_int<int> { enum { yes = 1 }; };
template <typename T> char (&header_check_type(T))[header_check_int<T>::yes + 1];
#define HEADER_CHECK_IS_INT(x) (sizeof header_check_type(x) == 2)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define HEADER_CHECK_IS_INT(x) _Generic((x), int: 1, default: 0)
#else
#define HEADER_CHECK_IS_INT(x) (sizeof(x) == sizeof(int) && -1 < (x))
#endif
typedef char constants_are_int[HEADER_CHECK_IS_INT(TRUE) && HEADER_CHECK_IS_INT(FALSE) &&
                                       HEADER_CHECK_IS_INT(SQL_MAX_DSN_LENGTH)
                                   ? 1
                                   : -1];

BOOL header_check_call(const char *dsn);

BOOL header_check_call(const char *dsn)
{
    char name[SQL_MAX_DSN_LENGTH + 1];
    (void)name;
    return SQLValidDSN(dsn) == TRUE ? TRUE : FALSE;
}
