/* SPDX-License-Identifier: MIT */
/*
 * A C89 program that includes the public header and links the shared
 * library: the declaration, the types and the plain symbol name as a C
 * caller sees them.
 */
#include <stdio.h>

#include "odbc_installer.h"

/* Compile-time checks; an array of negative size stops the build. */
typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];
typedef char bool_is_signed[(BOOL)-1 < 0 ? 1 : -1];
typedef char true_is_one[TRUE == 1 ? 1 : -1];
typedef char false_is_zero[FALSE == 0 ? 1 : -1];
typedef char limit_is_32[SQL_MAX_DSN_LENGTH == 32 ? 1 : -1];

struct check {
    const char *dsn;
    BOOL expected;
};

int main(void)
{
    static const struct check checks[] = {
        {"Payroll 2026", 1},
        {"Sales;Europe", 0},
        {"", 0},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 1},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0},
        {NULL, 0},
    };
    int failures = 0;
    size_t i;

    for (i = 0; i < sizeof checks / sizeof checks[0]; ++i) {
        const BOOL got = SQLValidDSN(checks[i].dsn);
        if (got != checks[i].expected) {
            printf("SQLValidDSN(%s%s%s) gave %d, expected %d\n", checks[i].dsn ? "\"" : "",
                   checks[i].dsn ? checks[i].dsn : "NULL", checks[i].dsn ? "\"" : "", got,
                   checks[i].expected);
            ++failures;
        }
    }
    printf("%d checks, %d wrong\n", (int)i, failures);
    return failures == 0 ? 0 : 1;
}
