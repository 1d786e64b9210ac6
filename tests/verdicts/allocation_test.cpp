// SPDX-License-Identifier: MIT
// SQLValidDSN must not touch the heap. This program counts every heap
// allocation made while it is counting: in a plain build it puts its own
// malloc family in front of the C library's (the executable's definitions
// win for every shared object, the library under test included); under
// AddressSanitizer or ThreadSanitizer, whose own malloc must stay in place,
// it uses the sanitizer's allocation hook instead.
#include "odbc_installer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void note_allocation()
{
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define COUNT_WITH_SANITIZER_HOOK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COUNT_WITH_SANITIZER_HOOK 1
#endif

#ifdef COUNT_WITH_SANITIZER_HOOK

extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void *, std::size_t), void (*free_hook)(const volatile void *));

namespace {
void on_malloc(const volatile void *, std::size_t) { note_allocation(); }
void on_free(const volatile void *) {}
[[maybe_unused]] const int hooks_installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
} // namespace

#else

// glibc's own entry points, which its malloc family forwards to.
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void *__libc_realloc(void *pointer, std::size_t size);
extern "C" void *__libc_memalign(std::size_t alignment, std::size_t size);

extern "C" void *malloc(std::size_t size) noexcept
{
    note_allocation();
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept
{
    note_allocation();
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, std::size_t size) noexcept
{
    note_allocation();
    return __libc_realloc(pointer, size);
}

extern "C" void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    note_allocation();
    return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept
{
    note_allocation();
    void *p = __libc_memalign(alignment, size);
    if (p == nullptr) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}

#endif

namespace {

long allocations_during(void (*work)())
{
    allocations.store(0);
    counting.store(true);
    work();
    counting.store(false);
    return allocations.load();
}

// Names prepared before counting starts, covering every way a call can end.
std::vector<std::string> &names()
{
    static std::vector<std::string> all{
        "Payroll 2026", "", "x", std::string(32, 'x'), std::string(33, 'x'),
        std::string(4096, 'x'), "[first", "last\\", "mid;dle", "\xC3\xA9t\xC3\xA9",
    };
    return all;
}

// The counter must see an allocation made inside a shared library, or a
// zero below would prove nothing.
TEST(Allocation, CounterSeesAnAllocationInsideASharedLibrary)
{
    static char *copy = nullptr;
    const long seen = allocations_during([] { copy = strdup("counted"); });
    std::free(copy);
    EXPECT_GE(seen, 1);
}

TEST(Allocation, NoneDuringABatchOfCalls)
{
    names();
    static volatile long accepted = 0;
    const long seen = allocations_during([] {
        for (int round = 0; round < 1000; ++round) {
            accepted = accepted + SQLValidDSN(nullptr);
            for (const std::string &name : names()) {
                accepted = accepted + SQLValidDSN(name.c_str());
            }
        }
    });
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(accepted, 1000L * 4) << "four of the names are acceptable";
}

} // namespace
