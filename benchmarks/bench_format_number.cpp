// Speed of FormatNumber (format Number, precision 2) beside the C library's
// snprintf("%.2f") alone, in the same run. Each benchmark checks its output
// once before it starts timing.
#include "Formatter/UnitsFormatterImp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

using norvel::platform::core::units::UnitsFormatterImp;

namespace {

struct Sample {
    double value;
    const wchar_t* formatted;
    const char* printed;
};

const Sample kSamples[] = {
    {12.5, L"12.50", "12.50"},
    {1234567.891, L"1,234,567.89", "1234567.89"},
};

void FormatNumber(benchmark::State& state)
{
    const Sample& sample = kSamples[state.range(0)];
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetNumericFormat(norvel::platform::core::units::eNFNumber);
    formatter.SetNumberDecimalPrecision(2);
    wchar_t buffer[64];
    if (formatter.FormatNumber(sample.value, buffer, 64, 0) < 0 || std::wstring(buffer) != sample.formatted) {
        state.SkipWithError("FormatNumber wrote an unexpected text");
        return;
    }
    for (auto _ : state) {
        double value = sample.value;
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(formatter.FormatNumber(value, buffer, 64, 0));
        benchmark::ClobberMemory();
    }
}

void Snprintf(benchmark::State& state)
{
    const Sample& sample = kSamples[state.range(0)];
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", sample.value);
    if (std::strcmp(buffer, sample.printed) != 0) {
        state.SkipWithError("snprintf wrote an unexpected text");
        return;
    }
    for (auto _ : state) {
        double value = sample.value;
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.2f", value));
        benchmark::ClobberMemory();
    }
}

} // namespace

// Argument: index into kSamples (0: 12.5, 1: 1234567.891).
BENCHMARK(FormatNumber)->Arg(0)->Arg(1);
BENCHMARK(Snprintf)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
