// One-shot costs, each measured in a fresh process of this program: the
// first formatter of a process (which builds its locale), the same with its
// first parse, a second formatter of a locale already built (with the
// translator files path set, as a host does at start-up, and with the
// default search for the files), a formatter of a second locale;
// beside UDUNITS-2 loading its unit database and the first ICU number
// formatter of a process. Each child times its own step and prints the
// nanoseconds; the parent reports them as manual times (BenchHarness.h).
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <udunits2.h>

#include <optional>

namespace units = norvel::platform::core::units;

namespace {

int FirstFormatter()
{
    nvbench::StartHost();
    std::optional<units::UnitsFormatter> formatter;
    return nvbench::TimeStep([&] {
        formatter.emplace(L"en-US");
        return nvbench::FormatOnce(*formatter);
    });
}

// The first formatter of a process and its first parse: what the parser
// needs of the locale is made by then, wherever it is made.
int FirstParse()
{
    nvbench::StartHost();
    std::optional<units::UnitsFormatter> formatter;
    return nvbench::TimeStep([&] {
        formatter.emplace(L"en-US");
        double value = 0.0;
        constexpr int kMetrePerSecond = 0x28001;
        return nvbench::FormatOnce(*formatter) && formatter->Parse(L"12.5 m/s", value, kMetrePerSecond) == units::eEOk
            && value == 12.5;
    });
}

// A formatter of en-US once a first one has built the locale.
int SecondAfterFirst(bool defaultSearch)
{
    nvbench::StartHost(defaultSearch);
    units::UnitsFormatter first(L"en-US");
    if (!nvbench::FormatOnce(first))
        return 1;
    std::optional<units::UnitsFormatter> second;
    return nvbench::TimeStep([&] {
        second.emplace(L"en-US");
        return nvbench::FormatOnce(*second);
    });
}

int SecondFormatter() { return SecondAfterFirst(false); }
int SecondFormatterDefaultSearch() { return SecondAfterFirst(true); }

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
    std::optional<units::UnitsFormatter> second;
    return nvbench::TimeStep([&] {
        second.emplace(L"de-DE");
        return nvbench::FormatOnce(*second);
    });
}

int UdunitsReadXml()
{
    ut_set_error_message_handler(ut_ignore);
    ut_system* system = nullptr;
    const int rc = nvbench::TimeStep([&] {
        system = ut_read_xml(nullptr);
        return system != nullptr;
    });
    ut_free_system(system);
    return rc;
}

int IcuFirstFormatter()
{
    return nvbench::TimeStep([] {
        icu::number::LocalizedNumberFormatter formatter =
            icu::number::NumberFormatter::withLocale(icu::Locale("en", "US"))
                .unit(icu::MeasureUnit::getMeter())
                .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                .precision(icu::number::Precision::fixedFraction(2));
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString text = formatter.formatDouble(12.5, status).toString(status);
        return U_SUCCESS(status) && text == icu::UnicodeString(u"12.50 m");
    });
}

NV_BENCH_TIMED_CHILD("Startup/first_formatter", FirstFormatter);
NV_BENCH_TIMED_CHILD("Startup/first_parse", FirstParse);
NV_BENCH_TIMED_CHILD("Startup/second_formatter", SecondFormatter);
NV_BENCH_TIMED_CHILD("Startup/second_formatter_default_search", SecondFormatterDefaultSearch);
NV_BENCH_TIMED_CHILD("Startup/second_locale", SecondLocale);
NV_BENCH_TIMED_CHILD("Baseline/UDUNITS2_ut_read_xml", UdunitsReadXml);
NV_BENCH_TIMED_CHILD("Baseline/ICU_first_formatter", IcuFirstFormatter);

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

NV_BENCH_CASE("Startup/second_formatter_in_process", SecondFormatterInProcess);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
