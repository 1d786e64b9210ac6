// SPDX-License-Identifier: MIT
// A stand-in for the library: SQLValidDSN with the public header's types,
// or with one change a PLANT_ definition chooses. The ABI check must pass
// the plain stand-in, which shows that the planted change alone is what it
// refuses in the others.
#include <cstring>

#if defined(PLANT_BOOL_LONG)
typedef long BOOL; // wider than int on LP64; another type of the same size on ILP32
#else
typedef int BOOL;
#endif

// A macro, not a typedef: older abidiff (1.8) reports a parameter's
// typedef in place of the header's plain type as a harmless change.
#if defined(PLANT_CHAR_POINTER)
#define DSN_TYPE char * // the same size and calling convention: harmless to abidiff
#else
#define DSN_TYPE const char *
#endif

#define EXPORT __attribute__((visibility("default")))

extern "C" EXPORT BOOL SQLValidDSN(DSN_TYPE dsn)
{
    return dsn != nullptr && std::strlen(dsn) - 1 < 32;
}

#if defined(PLANT_EXTRA_FUNCTION)
extern "C" EXPORT BOOL odbc_installer_extra(void)
{
    return 1;
}
#endif
