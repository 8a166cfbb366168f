// One-shot costs, each measured in a fresh process of this program: the
// first formatter of a process (which builds its locale), a second
// formatter of a locale already built (with the translator files path set,
// as a host does at start-up, and with the default search for the files),
// a formatter of a second locale;
// beside UDUNITS-2 loading its unit database and the first ICU number
// formatter of a process. Each child times its own step and prints the
// nanoseconds; the parent reports them as manual times.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <udunits2.h>

#include <cstdio>

namespace units = norvel::platform::core::units;

namespace {

int Report(long long start, bool ok)
{
    const long long elapsed = nvbench::NowNs() - start;
    if (!ok) {
        std::fprintf(stderr, "the measured step gave a wrong result\n");
        return 1;
    }
    std::printf("%lld\n", elapsed);
    return 0;
}

int FirstFormatter()
{
    nvbench::StartHost();
    const long long start = nvbench::NowNs();
    units::UnitsFormatter formatter(L"en-US");
    return Report(start, nvbench::FormatOnce(formatter));
}

int SecondFormatter()
{
    nvbench::StartHost();
    units::UnitsFormatter first(L"en-US");
    if (!nvbench::FormatOnce(first))
        return 1;
    const long long start = nvbench::NowNs();
    units::UnitsFormatter second(L"en-US");
    return Report(start, nvbench::FormatOnce(second));
}

int SecondFormatterDefaultSearch()
{
    nvbench::StartHost(true);
    units::UnitsFormatter first(L"en-US");
    if (!nvbench::FormatOnce(first))
        return 1;
    const long long start = nvbench::NowNs();
    units::UnitsFormatter second(L"en-US");
    return Report(start, nvbench::FormatOnce(second));
}

int SecondLocale()
{
    nvbench::StartHost();
    units::UnitsFormatter first(L"en-US");
    if (!nvbench::FormatOnce(first))
        return 1;
    // The host points the library at the files of the locale it switches to.
    units::UnitsManager* manager = units::UnitsManager::GetInstance();
    if (!manager->SetCurrentLocale(L"de-DE")
        || !manager->SetTranslatorFilesPath(nvbench::TranslationFolder(L"de-DE").c_str()))
        return 1;
    const long long start = nvbench::NowNs();
    units::UnitsFormatter second(L"de-DE");
    return Report(start, nvbench::FormatOnce(second));
}

int UdunitsReadXml()
{
    ut_set_error_message_handler(ut_ignore);
    const long long start = nvbench::NowNs();
    ut_system* system = ut_read_xml(nullptr);
    const int rc = Report(start, system != nullptr);
    ut_free_system(system);
    return rc;
}

int IcuFirstFormatter()
{
    const long long start = nvbench::NowNs();
    icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale("en", "US"))
            .unit(icu::MeasureUnit::getMeter())
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(icu::number::Precision::fixedFraction(2));
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(12.5, status).toString(status);
    return Report(start, U_SUCCESS(status) && text == icu::UnicodeString(u"12.50 m"));
}

NV_BENCH_CHILD("first_formatter", FirstFormatter);
NV_BENCH_CHILD("second_formatter", SecondFormatter);
NV_BENCH_CHILD("second_formatter_default_search", SecondFormatterDefaultSearch);
NV_BENCH_CHILD("second_locale", SecondLocale);
NV_BENCH_CHILD("udunits_read_xml", UdunitsReadXml);
NV_BENCH_CHILD("icu_first_formatter", IcuFirstFormatter);

void InChild(benchmark::State& state, const char* child)
{
    for (auto _ : state) {
        double ns = 0.0;
        std::string why;
        if (!nvbench::RunChild(child, &ns, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(ns * 1e-9);
    }
}

// In-process and repeated: a formatter of a locale that is already built,
// created, used once and destroyed.
struct SecondFormatterInProcess {
    units::UnitsFormatter first{L"en-US"};
    std::string firstWrote;
    bool firstOk = nvbench::FormatOnce(first, &firstWrote);
    std::string wrote;
    bool ok = false;

    void Run()
    {
        units::UnitsFormatter formatter(L"en-US");
        ok = nvbench::FormatOnce(formatter, &wrote);
        nvbench::Opaque(ok);
    }
    bool Verify(std::string* why) const
    {
        if (!firstOk || !ok) {
            *why = "the " + std::string(firstOk ? "second" : "first") + " formatter wrote " +
                   (firstOk ? wrote : firstWrote) + " for 12.5 m, expected \"12.50 m\"";
            return false;
        }
        return true;
    }
};

} // namespace

BENCHMARK_CAPTURE(InChild, first_formatter, "first_formatter")->Name("Startup/first_formatter")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InChild, second_formatter, "second_formatter")->Name("Startup/second_formatter")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InChild, second_formatter_default_search, "second_formatter_default_search")->Name("Startup/second_formatter_default_search")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InChild, second_locale, "second_locale")->Name("Startup/second_locale")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InChild, udunits, "udunits_read_xml")->Name("Baseline/UDUNITS2_ut_read_xml")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InChild, icu, "icu_first_formatter")->Name("Baseline/ICU_first_formatter")->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
NV_BENCH_CASE("Startup/second_formatter_in_process", SecondFormatterInProcess);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
