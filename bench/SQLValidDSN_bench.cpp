// Cost of one SQLValidDSN call on names that end the call in different
// steps: accepted after all fourteen searches, refused by the first search,
// refused by the last byte, and refused on length alone.
#include "odbc_installer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void judge(benchmark::State &state, const std::string &name)
{
    const char *dsn = name.c_str();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dsn);
        benchmark::DoNotOptimize(SQLValidDSN(dsn));
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(name.size()));
}

void acceptable_12_bytes(benchmark::State &state) { judge(state, "Payroll 2026"); }
void acceptable_32_bytes(benchmark::State &state) { judge(state, std::string(32, 'x')); }
void reserved_first(benchmark::State &state) { judge(state, "[" + std::string(31, 'x')); }
void reserved_last(benchmark::State &state) { judge(state, std::string(31, 'x') + "\\"); }
void too_long_33_bytes(benchmark::State &state) { judge(state, std::string(33, 'x')); }
void too_long_4_KiB(benchmark::State &state) { judge(state, std::string(4096, 'x')); }

BENCHMARK(acceptable_12_bytes);
BENCHMARK(acceptable_32_bytes);
BENCHMARK(reserved_first);
BENCHMARK(reserved_last);
BENCHMARK(too_long_33_bytes);
BENCHMARK(too_long_4_KiB);

} // namespace
