/* SPDX-License-Identifier: MIT */
/* A user's program, built against an installed copy of the library or
 * inside the user's own build: it judges a few names whose verdicts the
 * rule fixes, and fails on any other verdict. */
#include <stdio.h>

#include <odbc_installer.h>

int main(void)
{
    static const struct {
        const char *name;
        BOOL verdict;
    } cases[] = {
        {"Payroll 2026", TRUE},
        {"Sales;Europe", FALSE},
        {"", FALSE},
        {NULL, FALSE},
        {"abcdefghijklmnopqrstuvwxyz012345", TRUE},   /* 32 bytes */
        {"abcdefghijklmnopqrstuvwxyz0123456", FALSE}, /* 33 bytes */
        {"back\\slash", FALSE},
    };
    const size_t count = sizeof cases / sizeof cases[0];
    size_t i;
    int failed = 0;

    for (i = 0; i < count; ++i) {
        const BOOL got = SQLValidDSN(cases[i].name);
        if (got != cases[i].verdict) {
            printf("\"%s\": %d, expected %d\n", cases[i].name ? cases[i].name : "(null)", got,
                   cases[i].verdict);
            failed = 1;
        }
    }
    if (!failed) {
        printf("verdicts right\n");
    }
    return failed;
}
