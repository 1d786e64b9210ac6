/* SPDX-License-Identifier: MIT */
/* The null pointer is refused, and nothing is read through it. */
#include "odbc_installer.h"
#include "data_model.h"

#include <stddef.h>
#include <string.h>

/* Named here, CBMC gives the program its model of the C library's strchr. */
char *(*const proof_strchr)(const char *, int) = strchr;

int main(void)
{
    proof_data_model();
    __CPROVER_assert(SQLValidDSN(NULL) == 0, "the null pointer is refused");
    return 0;
}
