/*
 * validate_dsn: judge each argument as a data source name.
 *
 *   validate_dsn NAME...
 *
 * Prints one line per name. Exits 0 when every name is acceptable, 1 when
 * any is not, and 2 when no name is given.
 */
#include <stdio.h>

#include "odbc_installer.h"

int main(int argc, char **argv)
{
    int all_acceptable = 1;
    int i;

    if (argc < 2) {
        fprintf(stderr, "usage: %s NAME...\n", argv[0]);
        return 2;
    }
    for (i = 1; i < argc; ++i) {
        const BOOL acceptable = SQLValidDSN(argv[i]);
        printf("\"%s\": %s\n", argv[i], acceptable ? "acceptable" : "not acceptable");
        if (!acceptable) {
            all_acceptable = 0;
        }
    }
    return all_acceptable ? 0 : 1;
}
