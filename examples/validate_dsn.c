/* SPDX-License-Identifier: MIT */
/*
 * validate_dsn: judge each argument as a data source name.
 *
 *   validate_dsn [--] NAME...
 *   validate_dsn -h | --help
 *
 * Prints one line per name, the name between double quotes with every byte
 * outside printable ASCII written as a C escape, so that a name can neither
 * break the line nor reach the terminal as a control sequence, and so that
 * the quoted text, read by a C compiler as a string literal, gives back the
 * name's bytes. Exits 0 when every name is acceptable, 1 when any is not,
 * and 2 on a usage error or when standard output cannot be written.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "odbc_installer.h"

static void usage(FILE *out, const char *program)
{
    fprintf(out,
            "usage: %s [--] NAME...\n"
            "       %s -h | --help\n"
            "Judges each NAME as an ODBC data source name and prints one line per name.\n"
            "Exit status: 0 all acceptable, 1 some not acceptable, 2 usage or output error.\n",
            program, program);
}

/* Writes the name quoted to OUT, escaping the quote, the backslash and
 * every byte that is not printable ASCII. Other bytes are written as
 * three-digit octal escapes, which end after three digits: a hex escape
 * would take in the hex digits that follow it. */
static void print_quoted(FILE *out, const char *name)
{
    const unsigned char *p = (const unsigned char *)name;

    putc('"', out);
    for (; *p != '\0'; ++p) {
        switch (*p) {
        case '"': fputs("\\\"", out); break;
        case '\\': fputs("\\\\", out); break;
        case '\a': fputs("\\a", out); break;
        case '\b': fputs("\\b", out); break;
        case '\f': fputs("\\f", out); break;
        case '\n': fputs("\\n", out); break;
        case '\r': fputs("\\r", out); break;
        case '\t': fputs("\\t", out); break;
        case '\v': fputs("\\v", out); break;
        default:
            if (*p >= 0x20 && *p < 0x7F) {
                putc(*p, out);
            } else {
                fprintf(out, "\\%03o", (unsigned int)*p);
            }
        }
    }
    putc('"', out);
}

/* Returns 0, after saying so and why on standard error, when anything
 * written to standard output was lost. errno is cleared first by main, so
 * that a failure seen only through ferror has no stale reason. */
static int flush_stdout(const char *program)
{
    if (fflush(stdout) != 0 || ferror(stdout)) {
        fprintf(stderr, "%s: cannot write standard output: %s\n", program,
                errno != 0 ? strerror(errno) : "write error");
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

    errno = 0;
    if (argc > 1 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0)) {
        usage(stdout, program);
        return flush_stdout(program) ? 0 : 2;
    }
    if (argc > 1 && strcmp(argv[1], "--") == 0) {
        first = 2;
    } else if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0') {
        fprintf(stderr, "%s: unknown option ", program);
        print_quoted(stderr, argv[1]);
        fputs("; use -- before a name that starts with -\n", stderr);
        usage(stderr, program);
        return 2;
    }
    if (first >= argc) {
        usage(stderr, program);
        return 2;
    }

    for (i = first; i < argc; ++i) {
        const BOOL acceptable = SQLValidDSN(argv[i]);
        print_quoted(stdout, argv[i]);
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
