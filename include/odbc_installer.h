/* SPDX-License-Identifier: MIT */
/*
 * odbc_installer.h - the public interface of the ODBC installer library.
 *
 * Readable as C89 and later and as C++98 and later.
 */
#ifndef ODBC_INSTALLER_H
#define ODBC_INSTALLER_H

/*
 * The version of the library this header belongs to; ODBC_INSTALLER_VERSION
 * is MAJOR * 10000 + MINOR * 100 + PATCH, for comparisons in #if. The
 * version is written here alone: CMake reads the three numbers from these
 * lines.
 */
#define ODBC_INSTALLER_VERSION_MAJOR 1
#define ODBC_INSTALLER_VERSION_MINOR 0
#define ODBC_INSTALLER_VERSION_PATCH 0
#define ODBC_INSTALLER_VERSION \
    (ODBC_INSTALLER_VERSION_MAJOR * 10000 + ODBC_INSTALLER_VERSION_MINOR * 100 + \
     ODBC_INSTALLER_VERSION_PATCH)

/* The one symbol the library exports; everything else in it is hidden. */
#if defined(__GNUC__) && __GNUC__ >= 4
#define ODBC_INSTALLER_API __attribute__((visibility("default")))
#else
#define ODBC_INSTALLER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The installer API's truth value: a 32-bit signed integer on ILP32 and
 * LP64 alike. An earlier header may have made BOOL a macro; then that macro
 * is used. A typedef of BOOL from an earlier header cannot be seen by the
 * preprocessor: C11, C17 and C++ take the second, identical typedef
 * silently, while C89 and C99 with -Wpedantic warn about it. A program in
 * that case writes `#define BOOL BOOL` after its own typedef and before
 * this header, which then uses the program's type.
 */
#ifndef BOOL
typedef int BOOL;
#endif

/* Another ODBC or system header may have defined these already. */
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* The longest data source name, in bytes, without the terminating NUL. */
#ifndef SQL_MAX_DSN_LENGTH
#define SQL_MAX_DSN_LENGTH 32
#endif

/*
 * SQLValidDSN - tell whether a proposed data source name is acceptable.
 *
 * dsn: a NUL-terminated string of 8-bit characters, or a null pointer.
 *      Its length is counted in bytes, so a multibyte character counts as
 *      all of its bytes.
 *
 * Returns TRUE (exactly 1) when the name is 1 to SQL_MAX_DSN_LENGTH bytes
 * long and holds none of the fourteen reserved characters
 *     [ ] { } ( ) , ; ? * = ! @ and the backslash,
 * and FALSE (exactly 0) otherwise, including for a null pointer and for the
 * empty string. Every other byte value, blanks and control characters
 * included, is accepted anywhere in the name.
 *
 * The call only reads the name: it allocates nothing, keeps nothing, changes
 * nothing, records no error and logs nothing. It is reentrant and may be
 * called from any number of threads at once; the caller keeps the name
 * unchanged for the length of the call.
 */
ODBC_INSTALLER_API BOOL SQLValidDSN(const char *dsn);

#ifdef __cplusplus
}
#endif

#endif /* ODBC_INSTALLER_H */
