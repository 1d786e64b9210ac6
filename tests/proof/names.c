/* SPDX-License-Identifier: MIT */
/*
 * Every name of 0 to 33 bytes (every byte value 1 to 255 at every place),
 * in a buffer of exactly its length plus the NUL, so that any read past
 * the NUL is out of bounds. The verdict must be the rules' verdict, exactly
 * 0 or 1, and the name must be unchanged. Then one byte of the same buffer
 * changes, anywhere, to any byte value 1 to 255, and a second call must
 * give the rules' verdict on the changed name: an answer kept from the
 * first call is refused.
 */
#include "odbc_installer.h"
#include "data_model.h"
#include "../lib/rules.h"

#include <stdlib.h>
#include <string.h>

/* The first too long name is the longest one looked at. */
#define LONGEST (RULES_LONGEST + 1)

size_t nondet_size(void);
unsigned char nondet_byte(void);

/*
 * The C library's strchr, which the C++ overload that the library calls
 * is sent to: named here, CBMC gives the program its model of it.
 */
char *(*const proof_strchr)(const char *, int) = strchr;

static void judge(const unsigned char *name, size_t length, const unsigned char *before)
{
    const BOOL verdict = SQLValidDSN((const char *)name);
    size_t i;
    __CPROVER_assert(verdict == 0 || verdict == 1, "the verdict is exactly 0 or 1");
    /* Judged on the harness's copy: a library that writes the name must
     * fail on that, not on a verdict of bytes it wrote. */
    __CPROVER_assert(verdict == rules_verdict((const char *)before, length),
                     "the verdict is the rules' verdict");
    for (i = 0; i <= length; ++i) {
        __CPROVER_assert(name[i] == before[i], "the name is not written");
    }
}

int main(void)
{
    const size_t length = nondet_size();
    unsigned char before[LONGEST + 1];
    unsigned char *name;
    size_t i, place;
    proof_data_model();
    __CPROVER_assume(length <= LONGEST);

    name = malloc(length + 1);
    __CPROVER_assume(name != NULL);
    for (i = 0; i < length; ++i) {
        name[i] = nondet_byte();
        __CPROVER_assume(name[i] != 0);
        before[i] = name[i];
    }
    name[length] = 0;
    before[length] = 0;
    judge(name, length, before);

    if (length > 0) {
        place = nondet_size();
        __CPROVER_assume(place < length);
        name[place] = nondet_byte();
        __CPROVER_assume(name[place] != 0);
        before[place] = name[place];
        judge(name, length, before);
    }
    free(name);
    return 0;
}
