// Heap held by a built locale: each figure is taken in a fresh process of
// this program from mallinfo2 before and after the step, and reported as a
// counter (bytes). A first formatter builds its locale (symbols, texts,
// maps, translators) and holds its own state; a second formatter of the
// same locale holds only its own state, so the locale's share is the
// difference of the two. The core library's catalogue is built before
// either figure is taken.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"

#include <malloc.h>

#include <cstdio>

namespace units = norvel::platform::core::units;

namespace {

long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Heap held after creating (and using once) a formatter of locale, when
// the formatters of before already exist.
int HeldBy(const wchar_t* before, const wchar_t* locale)
{
    nvbench::StartHost();
    // The core library's catalogue belongs to the process, not to a locale:
    // it is in place before the first figure.
    if (!units::UnitsConfig::GetInstance())
        return 1;
    units::UnitsFormatter* earlier = before ? new units::UnitsFormatter(before) : nullptr;
    if (earlier && !nvbench::FormatOnce(*earlier))
        return 1;
    const long long start = HeapInUse();
    units::UnitsFormatter formatter(locale);
    if (!nvbench::FormatOnce(formatter))
        return 1;
    std::printf("%lld\n", HeapInUse() - start);
    delete earlier;
    return 0;
}

int FirstFormatter() { return HeldBy(nullptr, L"en-US"); }
int SecondFormatter() { return HeldBy(L"en-US", L"en-US"); }
int SecondLocale() { return HeldBy(L"en-US", L"de-DE"); }

NV_BENCH_CHILD("first_formatter", FirstFormatter);
NV_BENCH_CHILD("second_formatter", SecondFormatter);
NV_BENCH_CHILD("second_locale", SecondLocale);

void Held(benchmark::State& state, const char* child)
{
    double bytes = 0.0;
    for (auto _ : state) {
        std::string why;
        if (!nvbench::RunChild(child, &bytes, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(1e-6);
    }
    state.counters["bytes"] = bytes;
}

// The locale's share: what a first formatter holds less what a second one
// of the same locale holds.
void LocaleHeld(benchmark::State& state)
{
    double first = 0.0;
    double second = 0.0;
    for (auto _ : state) {
        std::string why;
        if (!nvbench::RunChild("first_formatter", &first, &why) ||
            !nvbench::RunChild("second_formatter", &second, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(1e-6);
    }
    state.counters["bytes"] = first - second;
}

} // namespace

BENCHMARK(LocaleHeld)->Name("Memory/built_locale")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, first, "first_formatter")->Name("Memory/first_formatter")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, second, "second_formatter")->Name("Memory/second_formatter")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Held, locale2, "second_locale")->Name("Memory/second_locale")->UseManualTime()->Iterations(1);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
