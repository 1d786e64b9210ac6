/* SPDX-License-Identifier: MIT */
/*
 * A C89 program that includes the public header and links the library: the
 * declaration, the types and the plain symbol name as a C caller sees them,
 * and the verdicts of the edge cases and of every byte value. It needs no
 * C++ runtime, so it is the verdict test wherever the GoogleTest suites
 * cannot run (musl). The cases are the verdict programs' own table,
 * edge_cases.h, and the verdict of each byte value the rules' (rules.h).
 * Given --labels, it also prints the label of each row of the table as it
 * checks it, so that a test can hold it to every row.
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "odbc_installer.h"
#include "edge_cases.h"
#include "../lib/rules.h"

/* Compile-time checks; an array of negative size stops the build. */
typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];
typedef char bool_is_signed[(BOOL)-1 < 0 ? 1 : -1];
typedef char true_is_one[TRUE == 1 ? 1 : -1];
typedef char false_is_zero[FALSE == 0 ? 1 : -1];
typedef char limit_is_the_rules[SQL_MAX_DSN_LENGTH == RULES_LONGEST ? 1 : -1];

static int failures = 0;
static int checks = 0;

/* A heap block of exactly LENGTH bytes and the terminator, so that a name
 * of any length fits; the program stops if there is no room for it. */
static char *room_for(size_t length)
{
    char *name = malloc(length + 1);
    if (name == NULL) {
        printf("no memory for a name of %lu bytes\n", (unsigned long)length);
        exit(1);
    }
    return name;
}

/* The row's name, PIECE TIMES times then TAIL, in a block of its own
 * length; NULL for a null TAIL. */
static char *build(const struct edge_case *c)
{
    const size_t piece = strlen(c->piece);
    char *name, *end;
    unsigned long i;

    if (c->tail == NULL) {
        return NULL;
    }
    name = end = room_for(piece * c->times + strlen(c->tail));
    for (i = 0; i < c->times; ++i, end += piece) {
        memcpy(end, c->piece, piece);
    }
    strcpy(end, c->tail);
    return name;
}

/* LABEL and PLACE name the check in a failure's line. */
static void expect(const char *label, const char *place, const char *dsn, BOOL expected)
{
    BOOL got;

    /* The call records no error, whatever its verdict: errno stays. */
    errno = ERANGE;
    got = SQLValidDSN(dsn);
    ++checks;
    if (got != expected) {
        printf("%s%s: SQLValidDSN gave %d, expected %d\n", label, place, (int)got, (int)expected);
        ++failures;
    }
    if (errno != ERANGE) {
        printf("%s%s: SQLValidDSN changed errno to %d\n", label, place, errno);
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
        char *name = build(&edge_cases[i]);
        if (labels) {
            printf("checked: %s\n", edge_cases[i].label);
        }
        expect(edge_cases[i].label, "", name, edge_cases[i].expected ? TRUE : FALSE);
        free(name);
    }
    for (byte = 0x01; byte <= 0xFF; ++byte) {
        for (i = 0; i < sizeof edge_case_placements / sizeof edge_case_placements[0]; ++i) {
            const struct edge_case_placement *place = &edge_case_placements[i];
            const size_t before = strlen(place->before);
            const size_t length = before + 1 + strlen(place->after);
            char *name = room_for(length);
            char label[sizeof "byte 0xFF "];
            memcpy(name, place->before, before);
            name[before] = (char)byte;
            strcpy(name + before + 1, place->after);
            sprintf(label, "byte 0x%02X ", (unsigned)byte);
            expect(label, place->where, name, rules_verdict(name, length) ? TRUE : FALSE);
            free(name);
        }
    }
    printf("%d checks, %d wrong\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
