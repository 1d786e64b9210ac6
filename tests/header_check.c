/*
 * Compiled by check_header.sh as each C and C++ standard, warnings as
 * errors. With HEADER_CHECK_PREDEFINED the constants arrive first, as
 * another ODBC or system header would bring them.
 */
#ifdef HEADER_CHECK_PREDEFINED
#define TRUE 1
#define FALSE 0
#define SQL_MAX_DSN_LENGTH 32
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
