/* SPDX-License-Identifier: MIT */
/*
 * A C89 program that includes the public header and links the library: the
 * declaration, the types and the plain symbol name as a C caller sees them,
 * and the verdicts of the edge cases and of every byte value. It needs no
 * C++ runtime, so it is the verdict test wherever the GoogleTest suites
 * cannot run (musl). Expected values are written out from the rules: 1 to
 * 32 bytes, none of the fourteen reserved characters; a null pointer and
 * the empty string are refused.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "odbc_installer.h"

/* Compile-time checks; an array of negative size stops the build. */
typedef char bool_is_four_bytes[sizeof(BOOL) == 4 ? 1 : -1];
typedef char bool_is_signed[(BOOL)-1 < 0 ? 1 : -1];
typedef char true_is_one[TRUE == 1 ? 1 : -1];
typedef char false_is_zero[FALSE == 0 ? 1 : -1];
typedef char limit_is_32[SQL_MAX_DSN_LENGTH == 32 ? 1 : -1];

/* The reserved characters, from the rules: [ ] { } ( ) , ; ? * = ! @ \ */
static const char reserved[] = "[]{}(),;?*=!@\\";

/* A name is PIECE written TIMES times, then TAIL; a null TAIL stands for a
 * null pointer. */
struct check {
    const char *label;
    const char *piece;
    size_t times;
    const char *tail;
    BOOL expected;
};

/* Room for the longest name below and its terminator. */
static char name[65537 + 1];

static const char *build(const struct check *c)
{
    size_t length = 0;
    size_t i;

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

int main(void)
{
    static const struct check table[] = {
        {"null_pointer", "", 0, NULL, FALSE},
        {"empty", "", 0, "", FALSE},
        {"one_letter", "", 0, "a", TRUE},
        {"one_blank", "", 0, " ", TRUE},
        {"letters_32", "x", 32, "", TRUE},
        {"letters_33", "x", 33, "", FALSE},
        {"utf8_16_two_byte_chars_32_bytes", "\303\251", 16, "", TRUE},
        {"utf8_17_two_byte_chars_34_bytes", "\303\251", 17, "", FALSE},
        {"blanks_and_controls", "", 0, "  Pay\troll\001\037\177 ", TRUE},
        {"double_quote_hyphen_underscore_stop", "", 0, "Pay\"ro-ll_2026.", TRUE},
        {"typical_12_bytes", "", 0, "Payroll 2026", TRUE},
        {"reserved_mid_12_bytes", "", 0, "Sales;Europe", FALSE},
        {"letters_31_then_at", "x", 31, "@", FALSE},
        {"reserved_past_the_limit", "x", 32, "=", FALSE},
        /* 257 and 65,537 bytes wrap to 1 in an 8-bit and a 16-bit count;
         * 4,097 is one byte past 4 KiB, where a capped measure would stop. */
        {"long_257", "x", 257, "", FALSE},
        {"long_4097", "x", 4097, "", FALSE},
        {"long_65537", "x", 65537, "", FALSE},
    };
    /* Each byte as the whole name and at the first, a middle and the last
     * place of an acceptable one: a missing or an extra reserved byte
     * shows here. */
    static const char *const placements[][3] = {
        {"the whole name", "", ""},
        {"first", "", "Source"},
        {"in the middle", "Sou", "rce"},
        {"last", "Source", ""},
    };
    size_t i;
    int byte;

    for (i = 0; i < sizeof table / sizeof table[0]; ++i) {
        expect(table[i].label, build(&table[i]), table[i].expected);
    }
    for (byte = 0x01; byte <= 0xFF; ++byte) {
        const BOOL expected = strchr(reserved, byte) != NULL ? FALSE : TRUE;
        char label[40];
        for (i = 0; i < sizeof placements / sizeof placements[0]; ++i) {
            sprintf(name, "%s%c%s", placements[i][1], byte, placements[i][2]);
            sprintf(label, "byte 0x%02X %s", (unsigned)byte, placements[i][0]);
            expect(label, name, expected);
        }
    }
    printf("%d checks, %d wrong\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
