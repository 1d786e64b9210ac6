// SPDX-License-Identifier: MIT
// Cost of one SQLValidDSN call on names that end the call in different
// steps: accepted after all fourteen searches, refused by the first search,
// refused by the last byte, and refused on length alone. Each case runs
// twice: through the library, and through a baseline library that takes
// the same steps in a plain loop, so the two can be compared within one run
// on one machine.
#include "odbc_installer.h"
#include "plain_loop.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void judge(benchmark::State &state, BOOL (*check)(const char *), const std::string &name)
{
    const char *dsn = name.c_str();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dsn);
        benchmark::DoNotOptimize(check(dsn));
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(name.size()));
}

const std::string acceptable_12 = "Payroll 2026";
const std::string acceptable_32(32, 'x');
const std::string reserved_first = "[" + std::string(31, 'x');
const std::string reserved_last = std::string(31, 'x') + "\\";
const std::string too_long_33(33, 'x');
const std::string too_long_4k(4096, 'x');

#define BOTH(label, name)                                                      \
    BENCHMARK_CAPTURE(judge, label/library, SQLValidDSN, name);                \
    BENCHMARK_CAPTURE(judge, label/plain_loop, plain_loop, name)

BOTH(acceptable_12_bytes, acceptable_12);
BOTH(acceptable_32_bytes, acceptable_32);
BOTH(reserved_first, reserved_first);
BOTH(reserved_last, reserved_last);
BOTH(too_long_33_bytes, too_long_33);
BOTH(too_long_4_KiB, too_long_4k);

} // namespace
