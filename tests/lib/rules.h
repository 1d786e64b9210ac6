/* SPDX-License-Identifier: MIT */
/*
 * The rules of a data source name, the one oracle of every test that needs
 * one: the verdict programs, the fuzzer, the proof's harnesses and the
 * benchmark's baseline include it. Written from the rules, never from the
 * library. Plain C89, read alike by C, C++ and CBMC: nothing allocated,
 * each loop bounded by a constant.
 *   RULES_LONGEST                 the longest acceptable name, in bytes
 *   rules_reserved                the fourteen reserved characters, a string
 *   RULES_RESERVED_COUNT          how many they are
 *   rules_is_reserved(byte)       1 when BYTE is one of them, else 0
 *   rules_verdict(name, length)   1 when the LENGTH bytes at NAME make an
 *                                 acceptable name, else 0
 */
#ifndef ODBC_INSTALLER_TESTS_RULES_H
#define ODBC_INSTALLER_TESTS_RULES_H

#include <stddef.h>

/* A name is acceptable when it is 1 to 32 bytes long ... */
#define RULES_LONGEST 32

/* ... and none of its bytes is [ ] { } ( ) , ; ? * = ! @ or the backslash. */
static const char rules_reserved[] = "[]{}(),;?*=!@\\";
#define RULES_RESERVED_COUNT (sizeof rules_reserved - 1)

/* inline where the language has it, so that an includer that calls neither
 * function is not warned about them; every C89 includer calls both. */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define RULES_FUNCTION static inline
#else
#define RULES_FUNCTION static
#endif

/* Compared as char with char: no conversion for CBMC's checks to judge
 * where char is signed. */
RULES_FUNCTION int rules_is_reserved(char byte)
{
    size_t k;
    for (k = 0; k < RULES_RESERVED_COUNT; ++k) {
        if (byte == rules_reserved[k]) {
            return 1;
        }
    }
    return 0;
}

RULES_FUNCTION int rules_verdict(const char *name, size_t length)
{
    size_t i;
    if (length < 1 || length > RULES_LONGEST) {
        return 0;
    }
    for (i = 0; i < length; ++i) {
        if (rules_is_reserved(name[i])) {
            return 0;
        }
    }
    return 1;
}

#endif
