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

// The tsan preset says that its programs run under ThreadSanitizer, and the
// test programs must then know it: a compiler that stopped telling would
// run the 4 GiB name under it and leave out the signal test's work-around.
#if defined(ODBC_INSTALLER_TESTS_UNDER_THREAD_SANITIZER)
static_assert(built_with_thread_sanitizer,
              "built under ThreadSanitizer (the tsan preset), yet the test programs cannot tell");
#endif

#endif
