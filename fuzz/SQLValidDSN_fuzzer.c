/* SPDX-License-Identifier: MIT */
/*
 * libFuzzer target for SQLValidDSN. The input up to its first NUL becomes
 * a heap block of exactly that length plus the terminator, so that
 * AddressSanitizer catches a read past it. The verdict is compared with the
 * rules' (tests/lib/rules.h, the tests' one header of them); errno and the
 * name's bytes must come back unchanged.
 */
#include "odbc_installer.h"
#include "../tests/lib/rules.h"

#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void fail(const char *what, int got, int wanted)
{
    fprintf(stderr, "SQLValidDSN: %s: got %d, wanted %d\n", what, got, wanted);
    abort();
}

/* Any errno value the call finds must still be there after it. */
static BOOL checked_call(const char *name)
{
    BOOL verdict;
    errno = EILSEQ;
    verdict = SQLValidDSN(name);
    if (errno != EILSEQ)
        fail("errno changed", errno, EILSEQ);
    return verdict;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int null_checked = 0;
    /* An empty input may come with a null pointer, which memchr must not see. */
    const uint8_t *nul = size ? memchr(data, '\0', size) : NULL;
    const size_t length = nul ? (size_t)(nul - data) : size;
    char *name;
    BOOL verdict;

    if (!null_checked) {
        verdict = checked_call(NULL);
        if (verdict != FALSE)
            fail("verdict on a null pointer", verdict, FALSE);
        null_checked = 1;
    }

    name = malloc(length + 1);
    if (name == NULL)
        return 0;
    if (length)
        memcpy(name, data, length);
    name[length] = '\0';

    verdict = checked_call(name);
    if (verdict != rules_verdict((const char *)data, length))
        fail("verdict", verdict, rules_verdict((const char *)data, length));
    if ((length && memcmp(name, data, length) != 0) || name[length] != '\0')
        fail("the name's bytes changed", 1, 0);

    free(name);
    return 0;
}
