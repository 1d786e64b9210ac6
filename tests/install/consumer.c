/* SPDX-License-Identifier: MIT */
/* A user's program, built against an installed copy of the library. */
#include <stdio.h>

#include <odbc_installer.h>

int main(void)
{
    const BOOL good = SQLValidDSN("Payroll 2026");
    const BOOL bad = SQLValidDSN("Sales;Europe");

    if (good != TRUE || bad != FALSE) {
        printf("wrong verdicts: %d for an acceptable name, %d for a reserved character\n", good, bad);
        return 1;
    }
    printf("verdicts right\n");
    return 0;
}
