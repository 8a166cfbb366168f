// Catalogue-wide round trip: every unit symbol of a locale writes a few
// values at precision 4, and reading that text back in the symbol's unit
// gives the displayed value to the precision shown. Symbols that cannot
// come back by design are listed with the reason.
#include "CatalogueSymbols.h"
#include "NvCoreUnits.h"
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

constexpr int kPrecision = 4;
const double kValues[] = {0.0, 1.0, -2.5, 1234.5678, 0.001};

// Symbols whose written form is not read back as the same quantity, by
// design of the notation or of the parser.
struct Exception
{
    int id;
    const char* reason;
};

const Exception kAllLocales[] = {
    {0x508002, "surveyor's bearing: it shows a direction, not a count of turns; 1234.5678 degrees is "
               "written N 64\u00B034'4\" W and reads back as 154.5678 degrees"},
    // Their text is the prime, a built-in text that always reads as the
    // international foot; the difference shows in 1234.5678.
    {0x302018, "Benoit foot written with a prime reads back as the international foot"},
    {0x302019, "Clarke's foot written with a prime reads back as the international foot"},
    {0x30201A, "Indian foot written with a prime reads back as the international foot"},
    {0x30201B, "Sear's foot written with a prime reads back as the international foot"},
    {0x30201C, "US survey foot written with a prime reads back as the international foot"},
};

// Degrees, minutes and seconds (and bearings) show whole seconds at this
// precision.
bool WritesWholeSeconds(int id)
{
    return id == 0x408002 || id == 0x508002 || id == 0x608002;
}

bool WritesBinaryFractions(int id)
{
    return id == 0x702016 || id == 0x802016 || id == 0x902016 || id == 0xA02016;
}

using nvtest::AllSymbols;
using nvtest::Narrow;
using nvtest::ShippedLocales;

// The number settings a round trip runs with.
enum class Numbers { Defaults, LocaleConventions, LocaleConventionsAndDigits };

struct Outcome
{
    int symbols = 0;
    int roundTripped = 0;
    std::vector<std::string> failures;
};

Outcome RunRoundTrip(const wchar_t* locale, const std::map<int, std::string>& exceptions, Numbers numbers)
{
    Outcome outcome;
    UnitsFormatter formatter(locale);
    formatter.SetNumberDecimalPrecision(kPrecision);
    if (numbers != Numbers::Defaults &&
        formatter.ApplyNumberConventions(nullptr, numbers == Numbers::LocaleConventionsAndDigits) != eEOk) {
        outcome.failures.push_back("no number conventions");
        return outcome;
    }
    // Fraction symbols write binary fractions down to 1/2^precision.
    const double fractionStep = 1.0 / (1 << kPrecision);

    for (int id : AllSymbols()) {
        const bool listed = exceptions.count(id) != 0;
        const std::size_t failuresBefore = outcome.failures.size();
        if (!listed)
            ++outcome.symbols;
        const int unit = id & 0xFFFFF;
        bool ok = true;
        for (double value : kValues) {
            wchar_t text[256] = {0};
            double displayed = 0.0;
            char where[96];
            std::snprintf(where, sizeof where, "0x%X value %g", static_cast<unsigned>(id), value);
            const ErrorCode written = formatter.Format(value, unit, text, 256, id, &displayed);
            if (written != eEOk) {
                outcome.failures.push_back(std::string(where) + ": Format gave " + std::to_string(written));
                ok = false;
                continue;
            }
            double parsed = 1e300;
            const ErrorCode read = formatter.Parse(text, parsed, unit);
            const double shown = WritesBinaryFractions(id) ? fractionStep
                : WritesWholeSeconds(id)                     ? 1.0 / 3600
                                                             : 0.5 * std::pow(10.0, -kPrecision);
            const double tolerance = shown * (1 + 1e-9) + 1e-12 * std::fabs(displayed);
            if (read != eEOk || !(std::fabs(parsed - displayed) <= tolerance)) {
                char detail[160];
                std::snprintf(detail, sizeof detail, ": \"%s\" read %d, %.10g for %.10g", Narrow(text).c_str(),
                              static_cast<int>(read), parsed, displayed);
                outcome.failures.push_back(std::string(where) + detail);
                ok = false;
            }
        }
        if (listed) {
            // A listed symbol must really fail, or the list has gone stale.
            const bool failed = outcome.failures.size() > failuresBefore;
            outcome.failures.resize(failuresBefore);
            if (!failed) {
                char where[96];
                std::snprintf(where, sizeof where, "0x%X", static_cast<unsigned>(id));
                outcome.failures.push_back(std::string(where) + " is listed as an exception but round-trips");
            }
            continue;
        }
        if (ok)
            ++outcome.roundTripped;
    }
    return outcome;
}

void Check(const wchar_t* locale, std::initializer_list<Exception> own, Numbers numbers = Numbers::Defaults)
{
    std::map<int, std::string> exceptions;
    for (const Exception& e : kAllLocales)
        exceptions[e.id] = e.reason;
    for (const Exception& e : own)
        exceptions[e.id] = e.reason;

    const Outcome outcome = RunRoundTrip(locale, exceptions, numbers);
    for (const std::string& failure : outcome.failures)
        ADD_FAILURE() << failure;
    ASSERT_GT(outcome.symbols, 0) << "no catalogue";
    std::printf("[ RoundTrip ] %s: %d of %d symbols round-trip, %zu listed exceptions\n", Narrow(locale).c_str(),
                outcome.roundTripped, outcome.symbols, exceptions.size());
    for (const auto& e : exceptions)
        std::printf("[ RoundTrip ]   exception 0x%X: %s\n", static_cast<unsigned>(e.first), e.second.c_str());
}

TEST(RoundTrip, EnglishUnitedStates)
{
    Check(L"en-US", {});
}

TEST(RoundTrip, German)
{
    Check(L"de-DE", {});
}

TEST(RoundTrip, French)
{
    Check(L"fr-FR", {});
}

TEST(RoundTrip, EveryShippedLanguage)
{
    const std::vector<std::wstring> locales = ShippedLocales();
    ASSERT_EQ(locales.size(), 12u);
    for (const std::wstring& locale : locales) {
        SCOPED_TRACE(Narrow(locale.c_str()));
        Check(locale.c_str(), {});
    }
}

// Every shipped language with the numbers of its locale (separators,
// grouping with its minimum digits, minus sign); and two locales whose
// numbers differ most from those, hi-IN (groups of two) and ar-EG (its own
// digits and separators), which read with the names of en-US.
TEST(RoundTrip, EveryShippedLanguageWithItsNumberConventions)
{
    for (const std::wstring& locale : ShippedLocales()) {
        SCOPED_TRACE(Narrow(locale.c_str()));
        Check(locale.c_str(), {}, Numbers::LocaleConventions);
    }
    Check(L"hi-IN", {}, Numbers::LocaleConventions);
    Check(L"ar-EG", {}, Numbers::LocaleConventionsAndDigits);
}

// Texts are shared by all locales and the first locale to enter one keeps
// it, so a text of one locale could shadow another unit's text of a later
// one. With every locale built, in each order, all still read back.
TEST(RoundTrip, EveryLocaleAfterAllAreBuilt)
{
    UnitsFormatter french(L"fr-FR");
    UnitsFormatter german(L"de-DE");
    UnitsFormatter english(L"en-US");
    Check(L"de-DE", {});
    Check(L"fr-FR", {});
    Check(L"en-US", {});
    // The other shipped languages built last, in reverse order, and every
    // language read again after them.
    const std::vector<std::wstring> locales = ShippedLocales();
    std::vector<std::unique_ptr<UnitsFormatter>> built;
    for (auto it = locales.rbegin(); it != locales.rend(); ++it)
        built.emplace_back(new UnitsFormatter(it->c_str()));
    for (const std::wstring& locale : locales) {
        SCOPED_TRACE(Narrow(locale.c_str()));
        Check(locale.c_str(), {});
    }
}

} // namespace
