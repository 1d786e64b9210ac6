// SPDX-License-Identifier: MIT
// Verdicts of SQLValidDSN: the edge cases, every byte value, the same
// buffer rewritten, and many threads at once. Expected values are the
// table's and the rules' (rules.h), never taken from the library.
#include "odbc_installer.h"
#include "edge_cases.h"
#include "../lib/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr BOOL accepted = 1;
constexpr BOOL refused = 0;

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
    static const std::vector<Case> table = [] {
        std::vector<Case> built;
        for (const edge_case &row : edge_cases) {
            std::optional<std::string> dsn;
            if (row.tail != nullptr) {
                dsn.emplace();
                for (unsigned long i = 0; i < row.times; ++i) {
                    *dsn += row.piece;
                }
                *dsn += row.tail;
            }
            built.push_back({row.label, dsn, row.expected != 0 ? accepted : refused});
        }
        return built;
    }();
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

// Each byte 0x01..0xFF at each of the table's places in a name.
TEST(EveryByte, IsRefusedExactlyWhenReserved)
{
    for (int value = 0x01; value <= 0xFF; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        for (const edge_case_placement &place : edge_case_placements) {
            const std::string name = std::string(place.before) + static_cast<char>(byte) + place.after;
            const BOOL expected = rules_verdict(name.data(), name.size()) != 0 ? accepted : refused;
            EXPECT_EQ(SQLValidDSN(name.c_str()), expected) << "byte " << hex(byte) << " " << place.where;
        }
    }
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
