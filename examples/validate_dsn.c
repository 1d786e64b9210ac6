/* SPDX-License-Identifier: MIT */
/*
 * validate_dsn: judge each argument as a data source name.
 *
 *   validate_dsn [--] NAME...
 *   validate_dsn -h | --help
 *
 * Prints one line per name, the name between double quotes with every byte
 * outside printable ASCII written as a C escape, so that a name can neither
 * break the line nor reach the terminal as a control sequence. Exits 0 when
 * every name is acceptable, 1 when any is not, and 2 on a usage error or
 * when standard output cannot be written.
 */
#include <stdio.h>
#include <string.h>

#include "odbc_installer.h"

static void usage(FILE *out, const char *program)
{
    fprintf(out,
            "usage: %s [--] NAME...\n"
            "Judges each NAME as an ODBC data source name and prints one line per name.\n"
            "Exit status: 0 all acceptable, 1 some not acceptable, 2 usage or output error.\n",
            program);
}

/* Writes the name quoted, escaping the quote, the backslash and every byte
 * that is not printable ASCII. */
static void print_quoted(const char *name)
{
    const unsigned char *p = (const unsigned char *)name;

    putchar('"');
    for (; *p != '\0'; ++p) {
        switch (*p) {
        case '"': fputs("\\\"", stdout); break;
        case '\\': fputs("\\\\", stdout); break;
        case '\a': fputs("\\a", stdout); break;
        case '\b': fputs("\\b", stdout); break;
        case '\f': fputs("\\f", stdout); break;
        case '\n': fputs("\\n", stdout); break;
        case '\r': fputs("\\r", stdout); break;
        case '\t': fputs("\\t", stdout); break;
        case '\v': fputs("\\v", stdout); break;
        default:
            if (*p >= 0x20 && *p < 0x7F) {
                putchar(*p);
            } else {
                printf("\\x%02x", (unsigned int)*p);
            }
        }
    }
    putchar('"');
}

/* Returns 0, after saying so on standard error, when anything written to
 * standard output was lost. */
static int flush_stdout(const char *program)
{
    if (fflush(stdout) != 0 || ferror(stdout)) {
        fprintf(stderr, "%s: cannot write standard output\n", program);
        return 0;
    }
    return 1;
}

int main(int argc, char **argv)
{
    const char *program = argc > 0 ? argv[0] : "validate_dsn";
    int all_acceptable = 1;
    int first = 1;
    int i;

    if (argc > 1 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0)) {
        usage(stdout, program);
        return flush_stdout(program) ? 0 : 2;
    }
    if (argc > 1 && strcmp(argv[1], "--") == 0) {
        first = 2;
    } else if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0') {
        fprintf(stderr, "%s: unknown option; use -- before a name that starts with -\n", program);
        usage(stderr, program);
        return 2;
    }
    if (first >= argc) {
        usage(stderr, program);
        return 2;
    }

    for (i = first; i < argc; ++i) {
        const BOOL acceptable = SQLValidDSN(argv[i]);
        print_quoted(argv[i]);
        printf(": %s\n", acceptable ? "acceptable" : "not acceptable");
        if (!acceptable) {
            all_acceptable = 0;
        }
    }
    if (!flush_stdout(program)) {
        return 2;
    }
    return all_acceptable ? 0 : 1;
}
