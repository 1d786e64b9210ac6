/* SPDX-License-Identifier: MIT */
/* A stand-in for the library with one export planted beside, or in place
   of, the function SQLValidDSN; a PLANT_ definition chooses which. Built
   as a shared object or as a static archive; the export check must refuse
   every one. */
#define EXPORT __attribute__((visibility("default")))

#if defined(PLANT_OBJECT)
/* The right name, but data. */
EXPORT const char SQLValidDSN[] = "SQLValidDSN";
#else
#if defined(PLANT_WEAK_FUNCTION)
__attribute__((weak))
#endif
EXPORT int SQLValidDSN(const char *dsn)
{
    return dsn != 0 && *dsn != '\0';
}
#endif

#if defined(PLANT_EXTRA_FUNCTION) || defined(PLANT_ARCHIVE_EXTRA_FUNCTION)
EXPORT int odbc_installer_extra(void)
{
    return 1;
}
#elif defined(PLANT_EXTRA_OBJECT)
EXPORT int odbc_installer_extra = 1;
#elif defined(PLANT_ARCHIVE_HIDDEN_FUNCTION)
/* Hidden by the build's default visibility, yet global: kept whatever the
   optimisation, since nothing here calls it. */
__attribute__((used)) int odbc_installer_helper(void)
{
    return 1;
}
#elif defined(PLANT_ARCHIVE_HIDDEN_OBJECT)
__attribute__((used)) const char odbc_installer_table[] = "[]{}";
#elif defined(PLANT_PROBE_FUNCTION)
/* Named as the configure's toolchain probe names its own function, which
   the start files do not export: never to be forgiven as theirs. */
EXPORT int toolchain_probe(void)
{
    return 1;
}
#elif defined(PLANT_ARCHIVE_START_FILE_NAME)
/* Named as a start file's export (musl's crti.o has _init), but in an
   archive, into which no start file is linked: never to be forgiven. */
EXPORT void _init(void)
{
}
#endif
