/* SPDX-License-Identifier: MIT */
/*
 * The data model a proof runs on, as proof.sh asked for it
 * (PROOF_WORD_BITS, PROOF_CHAR_SIGNED): a flag the checker ignored would
 * otherwise prove another model than the one the run is named after.
 */
#ifndef PROOF_DATA_MODEL_H
#define PROOF_DATA_MODEL_H

#include <limits.h>
#include <stddef.h>
#include <string.h>

static void proof_data_model(void)
{
    /* A char of the bits 1000 0000, copied in so that no conversion is checked. */
    const unsigned char top_bit = 0x80;
    char byte;
    memcpy(&byte, &top_bit, 1);
    __CPROVER_assert(sizeof(size_t) * CHAR_BIT == PROOF_WORD_BITS &&
                         sizeof(void *) * CHAR_BIT == PROOF_WORD_BITS,
                     "the word size is the one asked for");
    __CPROVER_assert((CHAR_MIN < 0) == PROOF_CHAR_SIGNED && (byte < 0) == PROOF_CHAR_SIGNED,
                     "char is signed or unsigned as asked for");
}

#endif
