/* SPDX-License-Identifier: MIT */
/*
 * The verdict as the rules give it, for the proof harnesses, written from
 * the rules and not from the library: a name of LENGTH bytes is acceptable
 * when it is 1 to 32 bytes long and none of its bytes is one of the
 * fourteen reserved byte values. Where each reserved byte is searched for
 * first decides only the work a call does, not the verdict, so the model
 * looks at each byte of the name in turn.
 */
#ifndef PROOF_RULES_H
#define PROOF_RULES_H

#include <stddef.h>

/* The longest acceptable name, in bytes. */
#define RULES_LONGEST_NAME 32

/* [ ] { } ( ) , ; ? * = ! @ and the backslash, by byte value. */
static const unsigned char rules_reserved_bytes[14] = {
    0x5B, 0x5D, 0x7B, 0x7D, 0x28, 0x29, 0x2C, 0x3B, 0x3F, 0x2A, 0x3D, 0x21, 0x40, 0x5C,
};

static int rules_is_reserved(unsigned char byte)
{
    size_t k;
    for (k = 0; k < sizeof rules_reserved_bytes; ++k) {
        if (byte == rules_reserved_bytes[k]) {
            return 1;
        }
    }
    return 0;
}

/* 1 when the LENGTH bytes at NAME make an acceptable name, else 0. */
static int rules_verdict(const unsigned char *name, size_t length)
{
    size_t i;
    if (length < 1 || length > RULES_LONGEST_NAME) {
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
