/* SPDX-License-Identifier: MIT */
/* A program with one memory fault a PLANT_ definition chooses, or none;
   memcheck.sh must pass the plain one and refuse each planted one. Built
   without optimisation, so that the fault stays as written. */
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char *volatile block = malloc(16);
    int status = 0;

    if (block == NULL) {
        return 1;
    }
#if !defined(PLANT_UNINITIALISED_READ)
    memset(block, 0, 16);
#endif
    /* The exit status depends on the byte: uninitialised, memcheck sees it. */
    if (block[3] == 0x7f) {
        status = 2;
    }
#if defined(PLANT_READ_AFTER_FREE)
    free(block);
    if (block[0] == 0x7f) {
        status = 2;
    }
#elif defined(PLANT_LEAK)
    block = NULL;
#else
    free(block);
#endif
    return status;
}
