/* SPDX-License-Identifier: MIT */
/*
 * Every length from 33 on, up to the largest a name can have: strlen here
 * says the name has that length, and the name is an object of no bytes,
 * so that any read or write of it by the library is out of bounds. Such a
 * name must be measured once and refused with 0, and never searched.
 */
#include "odbc_installer.h"
#include "data_model.h"
#include "../lib/rules.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

size_t nondet_size(void);

static const char *name;
static size_t name_length;
static int measured;
static int searched;

size_t strlen(const char *s)
{
    __CPROVER_assert(s == name, "strlen measures the name");
    ++measured;
    return name_length;
}

/*
 * The C++ overload the library calls is sent here. It finds nothing, so
 * that a library which searches goes on to its verdict, and the harness
 * asserts that verdict before it asserts that nothing was searched: a
 * fault that searches and then accepts fails on the verdict.
 */
char *strchr(const char *s, int c)
{
    (void)s;
    (void)c;
    ++searched;
    return NULL;
}

int main(void)
{
    BOOL verdict;
    proof_data_model();
    name_length = nondet_size();
    /* A name and its NUL fit in memory. */
    __CPROVER_assume(name_length > RULES_LONGEST && name_length < SIZE_MAX);
    name = malloc(0);
    __CPROVER_assume(name != NULL);

    verdict = SQLValidDSN(name);
    __CPROVER_assert(verdict == 0, "a name longer than 32 bytes is refused");
    __CPROVER_assert(measured == 1, "the name is measured once");
    __CPROVER_assert(searched == 0, "a too long name is not searched");
    free((void *)name);
    return 0;
}
