// SPDX-License-Identifier: MIT
// Verdicts of SQLValidDSN: the edge cases, every byte value, and many
// threads at once. Expected values are written out here from the rules,
// never taken from the library.
#include "odbc_installer.h"
#include "thread_sanitizer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr BOOL accepted = 1;
constexpr BOOL refused = 0;

// The reserved bytes, from the rules: [ ] { } ( ) , ; ? * = ! @ backslash.
constexpr std::array<unsigned char, 14> reserved_bytes{
    0x5B, 0x5D, 0x7B, 0x7D, 0x28, 0x29, 0x2C, 0x3B, 0x3F, 0x2A, 0x3D, 0x21, 0x40, 0x5C,
};

bool is_reserved(unsigned char byte)
{
    for (const unsigned char r : reserved_bytes) {
        if (r == byte) {
            return true;
        }
    }
    return false;
}

std::string repeated(const std::string &piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

struct Case {
    const char *label;
    std::optional<std::string> dsn; // nullopt stands for a null pointer
    BOOL expected;
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.label;
}

const char *pointer_to(const Case &c)
{
    return c.dsn ? c.dsn->c_str() : nullptr;
}

const std::vector<Case> &cases()
{
    static const std::string e_acute = "\xC3\xA9"; // two bytes in UTF-8
    static const std::vector<Case> table{
        {"null_pointer", std::nullopt, refused},
        {"empty", "", refused},
        {"one_letter", "a", accepted},
        {"one_blank", " ", accepted},
        {"letters_32", repeated("x", 32), accepted},
        {"letters_33", repeated("x", 33), refused},
        {"utf8_16_two_byte_chars_32_bytes", repeated(e_acute, 16), accepted},
        {"utf8_17_two_byte_chars_34_bytes", repeated(e_acute, 17), refused},
        {"blanks_only", "     ", accepted},
        {"leading_blanks", "  Payroll", accepted},
        {"trailing_blanks", "Payroll  ", accepted},
        {"tab", "Pay\troll", accepted},
        {"double_quote", "Pay\"roll", accepted},
        {"hyphen", "Pay-roll", accepted},
        {"underscore", "Pay_roll", accepted},
        {"full_stop", "Pay.roll", accepted},
        {"typical_12_bytes", "Payroll 2026", accepted},
        {"reserved_mid_12_bytes", "Sales;Europe", refused},
        {"letters_31_then_at", repeated("x", 31) + "@", refused},
        {"over_long_with_reserved", repeated("x", 36) + ";", refused},
        {"reserved_past_the_limit", repeated("x", 32) + "=", refused},
        {"long_4_KiB", repeated("x", 4096), refused},
        // 257 and 65,537 bytes wrap to 1 in an 8-bit and a 16-bit count;
        // 4,097 is one byte past 4 KiB, where a capped measure would stop.
        {"long_257", repeated("x", 257), refused},
        {"long_4097", repeated("x", 4097), refused},
        {"long_65537", repeated("x", 65537), refused},
    };
    return table;
}

class Verdict : public ::testing::TestWithParam<Case> {};

TEST_P(Verdict, IsExactlyOneOrZeroAsTheRulesSay)
{
    EXPECT_EQ(SQLValidDSN(pointer_to(GetParam())), GetParam().expected);
}

// The call changes nothing, errno included, whatever its verdict.
TEST_P(Verdict, LeavesErrnoAsItWas)
{
    for (const int before : {0, EILSEQ}) {
        errno = before;
        static_cast<void>(SQLValidDSN(pointer_to(GetParam())));
        EXPECT_EQ(errno, before);
    }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Verdict, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.label);
                         });

std::string hex(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Each byte 0x01..0xFF as the whole name and at the first, a middle and the
// last position of an acceptable name: a missing or an extra reserved byte
// shows up here.
TEST(EveryByte, IsRefusedExactlyWhenReserved)
{
    const std::string base = "Source";
    for (int value = 0x01; value <= 0xFF; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const std::string b(1, static_cast<char>(byte));
        const BOOL expected = is_reserved(byte) ? refused : accepted;
        const std::array<std::pair<const char *, std::string>, 4> placements{{
            {"whole name", b},
            {"first", b + base},
            {"middle", base.substr(0, 3) + b + base.substr(3)},
            {"last", base + b},
        }};
        for (const auto &[where, name] : placements) {
            EXPECT_EQ(SQLValidDSN(name.c_str()), expected) << "byte " << hex(byte) << " as " << where;
        }
    }
}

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

// Each verdict is of the bytes the buffer holds at that call: nothing is
// remembered from an earlier call with the same pointer.
TEST(SameBuffer, VerdictFollowsItsContents)
{
    struct Step {
        std::size_t at;
        char byte;
        BOOL expected;
    };
    char name[] = "Payroll 2026";
    const std::array<Step, 5> steps{{
        {7, ' ', accepted}, // "Payroll 2026", as written
        {7, ';', refused},  // "Payroll;2026", rewritten in place
        {7, ' ', accepted}, // restored
        {0, '\0', refused}, // now empty
        {0, 'P', accepted}, // restored again
    }};
    for (const Step &step : steps) {
        name[step.at] = step.byte;
        EXPECT_EQ(SQLValidDSN(name), step.expected)
            << "byte " << hex(static_cast<unsigned char>(step.byte)) << " at " << step.at;
    }
}

// The table holds, within the length limit, acceptable names and names
// refused for a reserved character, so a verdict that leaks between
// threads shows up.
TEST(Threads, ManyCallersAtOnceAllGetTheRightVerdict)
{
    constexpr int thread_count = 8;
    constexpr int rounds = 2000;
    std::atomic<int> wrong{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int r = 0; r < rounds; ++r) {
                for (const Case &c : cases()) {
                    if (SQLValidDSN(pointer_to(c)) != c.expected) {
                        wrong.fetch_add(1);
                    }
                }
            }
        });
    }
    go.store(true);
    for (std::thread &t : threads) {
        t.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
