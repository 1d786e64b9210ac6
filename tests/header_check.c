/* SPDX-License-Identifier: MIT */
/*
 * Compiled by check_header.sh as each C and C++ standard, warnings as
 * errors. With HEADER_CHECK_PREDEFINED the constants arrive first, spelled
 * otherwise than the header spells them, as another ODBC or system header
 * would bring them: C takes an identical redefinition silently, so only a
 * different spelling shows that the header leaves them alone. With
 * HEADER_CHECK_BOOL_MACRO an earlier header has made BOOL a macro.
 */
#ifdef HEADER_CHECK_PREDEFINED
#define TRUE (1)
#define FALSE (0)
#define SQL_MAX_DSN_LENGTH (32)
#endif
#ifdef HEADER_CHECK_BOOL_MACRO
#define BOOL int
#endif

#include "odbc_installer.h"
#include "odbc_installer.h" /* a second include is harmless */

typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];

BOOL header_check_call(const char *dsn);

BOOL header_check_call(const char *dsn)
{
    char name[SQL_MAX_DSN_LENGTH + 1];
    (void)name;
    return SQLValidDSN(dsn) == TRUE ? TRUE : FALSE;
}
