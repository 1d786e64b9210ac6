/* SPDX-License-Identifier: MIT */
/*
 * The verdict cases, written once from the rules and included by every
 * verdict program, each of which checks them in its own way: a name of 1
 * to 32 bytes holding none of the fourteen reserved characters is accepted
 * (1), anything else is refused (0), a null pointer and the empty string
 * included. Plain C89, so that the C program reads it as the C++ ones do.
 * A row may be of any length: each program builds its names at run time,
 * of the length the row gives. The rules themselves, for the checks that
 * judge names of their own making, are ../lib/rules.h.
 */
#ifndef ODBC_INSTALLER_TESTS_EDGE_CASES_H
#define ODBC_INSTALLER_TESTS_EDGE_CASES_H

/* A name is PIECE written TIMES times, then TAIL; a null TAIL stands for a
 * null pointer. LABEL is a valid C identifier, so that a test may be named
 * after it. */
struct edge_case {
    const char *label;
    const char *piece;
    unsigned long times;
    const char *tail;
    int expected;
};

static const struct edge_case edge_cases[] = {
    {"null_pointer", "", 0, 0, 0},
    {"empty", "", 0, "", 0},
    {"one_letter", "", 0, "a", 1},
    {"one_blank", "", 0, " ", 1},
    {"letters_32", "x", 32, "", 1},
    {"letters_33", "x", 33, "", 0},
    {"utf8_16_two_byte_chars_32_bytes", "\303\251", 16, "", 1},
    {"utf8_17_two_byte_chars_34_bytes", "\303\251", 17, "", 0},
    {"utf8_three_byte_chars", "", 0, "\346\227\245\346\234\254", 1},
    {"blanks_only", "", 0, "     ", 1},
    {"leading_blanks", "", 0, "  Payroll", 1},
    {"trailing_blanks", "", 0, "Payroll  ", 1},
    {"tab", "", 0, "Pay\troll", 1},
    {"blanks_and_controls", "", 0, "  Pay\troll\001\037\177 ", 1},
    {"double_quote", "", 0, "Pay\"roll", 1},
    {"hyphen", "", 0, "Pay-roll", 1},
    {"underscore", "", 0, "Pay_roll", 1},
    {"full_stop", "", 0, "Pay.roll", 1},
    {"double_quote_hyphen_underscore_stop", "", 0, "Pay\"ro-ll_2026.", 1},
    {"typical_12_bytes", "", 0, "Payroll 2026", 1},
    {"reserved_mid_12_bytes", "", 0, "Sales;Europe", 0},
    /* Each other reserved character inside the same name. */
    {"reserved_left_bracket", "", 0, "Sales[Europe", 0},
    {"reserved_right_bracket", "", 0, "Sales]Europe", 0},
    {"reserved_left_brace", "", 0, "Sales{Europe", 0},
    {"reserved_right_brace", "", 0, "Sales}Europe", 0},
    {"reserved_left_parenthesis", "", 0, "Sales(Europe", 0},
    {"reserved_right_parenthesis", "", 0, "Sales)Europe", 0},
    {"reserved_comma", "", 0, "Sales,Europe", 0},
    {"reserved_question_mark", "", 0, "Sales?Europe", 0},
    {"reserved_asterisk", "", 0, "Sales*Europe", 0},
    {"reserved_equals_sign", "", 0, "Sales=Europe", 0},
    {"reserved_exclamation_mark", "", 0, "Sales!Europe", 0},
    {"reserved_at_sign", "", 0, "Sales@Europe", 0},
    {"reserved_backslash", "", 0, "Sales\\Europe", 0},
    {"letters_31_then_at", "x", 31, "@", 0},
    {"letters_31_then_backslash", "x", 31, "\\", 0},
    {"over_long_with_reserved", "x", 36, ";", 0},
    {"reserved_past_the_limit", "x", 32, "=", 0},
    {"long_4_KiB", "x", 4096, "", 0},
    /* 257 and 65,537 bytes wrap to 1 in an 8-bit and a 16-bit count;
     * 4,097 is one byte past 4 KiB, where a capped measure would stop. */
    {"long_257", "x", 257, "", 0},
    {"long_4097", "x", 4097, "", 0},
    {"long_65537", "x", 65537, "", 0},
};

/* Where the every-byte checks put each byte value 0x01 to 0xFF: between
 * BEFORE and AFTER, as the whole name and at the first, a middle and the
 * last place of an acceptable one, so that a missing or an extra reserved
 * byte shows. The verdict each name should get is rules_verdict's. */
struct edge_case_placement {
    const char *where;
    const char *before;
    const char *after;
};

static const struct edge_case_placement edge_case_placements[] = {
    {"as the whole name", "", ""},
    {"first", "", "Source"},
    {"in the middle", "Sou", "rce"},
    {"last", "Source", ""},
};

#endif
