/* SPDX-License-Identifier: MIT */
/*
 * fuzz_dictionary DICTIONARY
 * The fuzz dictionary holds the reserved characters of the rules
 * (tests/lib/rules.h), each once, and nothing else: every entry one byte,
 * none stale, none missing. Entries are libFuzzer's: [name=]"value", with
 * \\, \" and \xAB escapes; lines that start with # and blank lines are
 * skipped. Exits 0 when the dictionary is the rules', 1 otherwise.
 */
#include "../tests/lib/rules.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

/* LINE 0 stands for the whole file. */
static void fail(const char *path, int line, const char *what, const char *text)
{
    if (line > 0) {
        printf("%s:%d: %s: %s\n", path, line, what, text);
    } else {
        printf("%s: %s: %s\n", path, what, text);
    }
    ++failures;
}

/* The bytes between the first and the last double quote of LINE, escapes
 * undone, into OUT; their count, or -1 for an entry not written so. */
static int entry_bytes(const char *line, unsigned char *out, int room)
{
    const char *open = strchr(line, '"');
    const char *close = strrchr(line, '"');
    const char *p;
    int count = 0;

    if (open == NULL || close == open) {
        return -1;
    }
    for (p = open + 1; p < close && count < room; ++count) {
        unsigned value;
        if (*p != '\\') {
            out[count] = (unsigned char)*p++;
        } else if (p + 1 < close && (p[1] == '\\' || p[1] == '"')) {
            out[count] = (unsigned char)p[1];
            p += 2;
        } else if (p[1] == 'x' && p + 3 < close && isxdigit((unsigned char)p[2]) &&
                   isxdigit((unsigned char)p[3]) && sscanf(p + 2, "%2x", &value) == 1) {
            out[count] = (unsigned char)value;
            p += 4;
        } else {
            return -1;
        }
    }
    return count;
}

int main(int argc, char **argv)
{
    unsigned seen[256] = {0};
    char line[256];
    int number = 0;
    size_t k;
    FILE *file;

    if (argc != 2) {
        printf("usage: %s DICTIONARY\n", argv[0]);
        return 2;
    }
    file = fopen(argv[1], "r");
    if (file == NULL) {
        printf("%s: cannot be read\n", argv[1]);
        return 1;
    }
    while (fgets(line, sizeof line, file) != NULL) {
        unsigned char bytes[4];
        int count;
        ++number;
        line[strcspn(line, "\n")] = '\0';
        if (line[strspn(line, " \t")] == '\0' || line[strspn(line, " \t")] == '#') {
            continue;
        }
        count = entry_bytes(line, bytes, (int)sizeof bytes);
        if (count != 1) {
            fail(argv[1], number, "an entry other than one byte", line);
        } else if (!rules_is_reserved((char)bytes[0])) {
            fail(argv[1], number, "a byte the rules do not reserve", line);
        } else if (seen[bytes[0]]++ > 0) {
            fail(argv[1], number, "a reserved byte written again", line);
        }
    }
    fclose(file);
    for (k = 0; k < RULES_RESERVED_COUNT; ++k) {
        if (!seen[(unsigned char)rules_reserved[k]]) {
            char text[16];
            const unsigned char byte = (unsigned char)rules_reserved[k];
            sprintf(text, "0x%02X '%c'", (unsigned)byte, rules_reserved[k]);
            fail(argv[1], 0, "a reserved byte is missing", text);
        }
    }
    if (failures != 0) {
        return 1;
    }
    printf("%s holds the %u reserved bytes of the rules, each once, and nothing else\n", argv[1],
           (unsigned)RULES_RESERVED_COUNT);
    return 0;
}
