/* SPDX-License-Identifier: MIT */
/*
 * A C89 program that includes the public header and links the library: the
 * declaration, the types and the plain symbol name as a C caller sees them,
 * and the verdicts of the edge cases and of every byte value. It needs no
 * C++ runtime, so it is the verdict test wherever the GoogleTest suites
 * cannot run (musl). The cases are the verdict programs' own table,
 * edge_cases.h. Given --labels, it also prints the label of each row of the
 * table as it checks it, so that a test can hold it to every row.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "odbc_installer.h"
#include "edge_cases.h"

/* Compile-time checks; an array of negative size stops the build. */
typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];
typedef char bool_is_signed[(BOOL)-1 < 0 ? 1 : -1];
typedef char true_is_one[TRUE == 1 ? 1 : -1];
typedef char false_is_zero[FALSE == 0 ? 1 : -1];
typedef char limit_is_32[SQL_MAX_DSN_LENGTH == 32 ? 1 : -1];

/* Room for the longest name and its terminator. */
static char name[EDGE_CASE_LONGEST + 1];

static const char *build(const struct edge_case *c)
{
    size_t length = 0;
    unsigned long i;

    if (c->tail == NULL) {
        return NULL;
    }
    for (i = 0; i < c->times; ++i) {
        memcpy(name + length, c->piece, strlen(c->piece));
        length += strlen(c->piece);
    }
    strcpy(name + length, c->tail);
    return name;
}

static int failures = 0;
static int checks = 0;

static void expect(const char *label, const char *dsn, BOOL expected)
{
    BOOL got;

    /* The call records no error, whatever its verdict: errno stays. */
    errno = ERANGE;
    got = SQLValidDSN(dsn);
    ++checks;
    if (got != expected) {
        printf("%s: SQLValidDSN gave %d, expected %d\n", label, (int)got, (int)expected);
        ++failures;
    }
    if (errno != ERANGE) {
        printf("%s: SQLValidDSN changed errno to %d\n", label, errno);
        ++failures;
    }
}

int main(int argc, char **argv)
{
    const int labels = argc == 2 && strcmp(argv[1], "--labels") == 0;
    size_t i;
    int byte;

    if (argc > 1 && !labels) {
        printf("usage: %s [--labels]\n", argv[0]);
        return 2;
    }
    for (i = 0; i < sizeof edge_cases / sizeof edge_cases[0]; ++i) {
        if (labels) {
            printf("checked: %s\n", edge_cases[i].label);
        }
        expect(edge_cases[i].label, build(&edge_cases[i]), edge_cases[i].expected ? TRUE : FALSE);
    }
    for (byte = 0x01; byte <= 0xFF; ++byte) {
        const BOOL expected = strchr(edge_case_reserved, byte) != NULL ? FALSE : TRUE;
        char label[40];
        for (i = 0; i < sizeof edge_case_placements / sizeof edge_case_placements[0]; ++i) {
            sprintf(name, "%s%c%s", edge_case_placements[i].before, byte, edge_case_placements[i].after);
            sprintf(label, "byte 0x%02X %s", (unsigned)byte, edge_case_placements[i].where);
            expect(label, name, expected);
        }
    }
    printf("%d checks, %d wrong\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
