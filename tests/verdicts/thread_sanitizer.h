// SPDX-License-Identifier: MIT
// Whether this test program is built under ThreadSanitizer: GCC says so by
// __SANITIZE_THREAD__, clang by __has_feature(thread_sanitizer).
#ifndef ODBC_INSTALLER_TESTS_THREAD_SANITIZER_H
#define ODBC_INSTALLER_TESTS_THREAD_SANITIZER_H

#if defined(__SANITIZE_THREAD__)
constexpr bool built_with_thread_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool built_with_thread_sanitizer = true;
#else
constexpr bool built_with_thread_sanitizer = false;
#endif
#else
constexpr bool built_with_thread_sanitizer = false;
#endif

#endif
