// SPDX-License-Identifier: MIT
// A name longer than 4 GiB, whose length a 32-bit count would wrap to an
// acceptable one. A program of its own, so that this one slow case (under
// valgrind or an emulator) can be labelled and left out of the fast loop.
#include "odbc_installer.h"
#include "thread_sanitizer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr BOOL refused = 0;

// A name of 'a's longer than 4 GiB, without 4 GiB of memory: one chunk of a
// memory file, filled once, mapped over and over into one reserved range,
// then a private page with the last few 'a's and the terminating NUL.
class LongName {
public:
    LongName() = default;
    LongName(const LongName &) = delete;
    LongName &operator=(const LongName &) = delete;
    ~LongName()
    {
        if (base_ != MAP_FAILED) {
            munmap(base_, size_);
        }
    }

    // Lays out `length` bytes of 'a' and a NUL; returns why it cannot, or
    // an empty string. The name then starts at name().
    std::string lay_out(std::uint64_t length)
    {
        if (sizeof(void *) < 8) {
            return "a 32-bit address space cannot hold a name longer than 4 GiB";
        }
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        // Few mappings, far below the kernel's limit on them (vm.max_map_count).
        const std::size_t chunk = page > (std::size_t{1} << 20) ? page : std::size_t{1} << 20;
        const std::size_t chunks = static_cast<std::size_t>(length / chunk);
        const std::size_t rest = static_cast<std::size_t>(length % chunk);
        const std::size_t tail = (rest / page + 1) * page;
        size_ = chunks * chunk + tail;
        base_ = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (base_ == MAP_FAILED) {
            return std::string("mmap refuses to reserve the address range: ") + std::strerror(errno);
        }
        const int fd = memfd_create("long_name", MFD_CLOEXEC);
        if (fd < 0) {
            return std::string("memfd_create: ") + std::strerror(errno);
        }
        std::string failure;
        void *fill = MAP_FAILED;
        if (ftruncate(fd, static_cast<off_t>(chunk)) != 0 ||
            (fill = mmap(nullptr, chunk, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)) == MAP_FAILED) {
            failure = std::string("the memory file: ") + std::strerror(errno);
        } else {
            std::memset(fill, 'a', chunk);
            munmap(fill, chunk);
        }
        auto *const bytes = static_cast<char *>(base_);
        for (std::size_t i = 0; failure.empty() && i < chunks; ++i) {
            if (mmap(bytes + i * chunk, chunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0) == MAP_FAILED) {
                failure = std::string("mmap refuses mapping ") + std::to_string(i) + " of the memory file: " +
                          std::strerror(errno);
            }
        }
        close(fd);
        if (!failure.empty()) {
            return failure;
        }
        char *const last = bytes + chunks * chunk;
        if (mmap(last, tail, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED) {
            return std::string("mmap refuses the last page: ") + std::strerror(errno);
        }
        std::memset(last, 'a', rest);
        last[rest] = '\0';
        return "";
    }

    const char *name() const { return static_cast<const char *>(base_); }

private:
    void *base_ = MAP_FAILED;
    std::size_t size_ = 0;
};

// ThreadSanitizer's strlen records every byte it reads in shadow memory,
// several times the name's 4 GiB.
constexpr bool shadows_every_read = built_with_thread_sanitizer;

// A length held in 32 bits wraps, for this one, to 5 bytes: an acceptable
// length of acceptable bytes.
TEST(LongerThan4GiB, IsRefusedWhereA32BitCountWouldWrapToAnAcceptableLength)
{
    if (shadows_every_read) {
        GTEST_SKIP() << "under ThreadSanitizer, which would record 4 GiB of reads in its shadow memory";
    }
    constexpr std::uint64_t length = (std::uint64_t{1} << 32) + 5;
    LongName name;
    const std::string cannot = name.lay_out(length);
    if (!cannot.empty()) {
        GTEST_SKIP() << cannot;
    }
    const char *const start = name.name();
    // Reached on 64-bit only, where a size_t holds the length.
    const auto size = static_cast<std::size_t>(length);
    // The layout, at its seams: 'a' up to the NUL after `length` bytes.
    ASSERT_EQ(start[0], 'a');
    ASSERT_EQ(start[size - 1], 'a');
    ASSERT_EQ(start[size], '\0');
    EXPECT_EQ(SQLValidDSN(start), refused) << "4 GiB + 5 bytes";
}

} // namespace
