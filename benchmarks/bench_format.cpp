// Speed of UnitsFormatter::Format, as a host calls it through the exported
// library, beside what a host would otherwise use to write "12.50 m":
// snprintf or std::to_chars plus appending the symbol, QLocale::toString
// plus appending, and an ICU number formatter with the meter unit.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"

#include <QLocale>
#include <QString>

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace units = norvel::platform::core::units;

namespace {

constexpr int kMeter = 0x2001;
constexpr int kMeterSymbol = 0x202001; // "m"
constexpr int kInch = 0x2016;
constexpr int kFeetInchesFraction = 0x702016;
constexpr int kDegree = 0x8002;
constexpr int kDegreesMinutesSeconds = 0x408002;

// One input with the text it must give. Samples are passed to FormatCase as template arguments by
// reference, so each makes a case type of its own, which the runners can default-construct.
struct FormatSample {
    double value;
    int unit;
    int symbol;
    int precision;
    const wchar_t* expected;
    units::NumberFormat format = units::eNFNumber;
};

// One formatter per case, built before timing, as a host keeps it.
template <const FormatSample& sample>
struct FormatCase {
    units::UnitsFormatter formatter{L"en-US"};
    units::ErrorCode setup = units::eEOk;
    // A mutable copy, since Opaque declares its operand as read and written and the sample itself
    // is constexpr.
    double value = sample.value;
    wchar_t buffer[64] = {};
    units::ErrorCode rc = units::eEOk;

    FormatCase()
    {
        formatter.SetNumericFormat(sample.format);
        // A constructor has no return value, so the code is kept for Verify() to report.
        setup = formatter.SetNumberDecimalPrecision(sample.precision);
    }
    void Run()
    {
        // Without this the compiler could assume the same input on each pass and move work out of
        // the loop.
        nvbench::Opaque(value);
        rc = formatter.Format(value, sample.unit, buffer, 64, sample.symbol);
        nvbench::Opaque(rc);
    }
    bool Verify(std::string* why) const
    {
        // Checked before the text: with a rejected precision the text may be wrong too, and the
        // message should name the cause.
        if (setup != units::eEOk) {
            *why = "precision " + std::to_string(sample.precision) + " rejected, code " + std::to_string(setup);
            return false;
        }
        // On an error code the message shows an empty text, because the buffer may still hold what
        // an earlier call wrote.
        if (rc != units::eEOk || std::wcscmp(buffer, sample.expected) != 0) {
            *why = "Format wrote \"" + nvbench::Narrow(rc == units::eEOk ? buffer : L"") + "\", code " +
                   std::to_string(rc) + ", expected \"" + nvbench::Narrow(sample.expected) + "\"";
            return false;
        }
        return true;
    }
};

constexpr FormatSample kMeters{12.5, kMeter, kMeterSymbol, 2, L"12.50 m"};
// Covers grouping and rounding together: two separators go in and .891 becomes .89.
constexpr FormatSample kGrouped{1234567.891, kMeter, kMeterSymbol, 2, L"1,234,567.89 m"};
// 30.5 inches are 2 feet (24 inches) and 6.5 inches, hence 2'6 1/2".
constexpr FormatSample kFeetInches{30.5, kInch, kFeetInchesFraction, 4, L"2'6 1/2\""};
// The half degree is 30 minutes, which leaves 0 seconds.
constexpr FormatSample kDegrees{12.5, kDegree, kDegreesMinutesSeconds, 4, L"12\u00b030'0\""};
// The expected text is rounded: 1 1/4 is 1.25, the quarter nearest to 1.3. This is the one sample
// that replaces the default number format.
constexpr FormatSample kFraction{1.3, kMeter, kMeterSymbol, 2, L"1 1/4 m", units::eNFFraction};

using FormatMeters = FormatCase<kMeters>;
using FormatGrouped = FormatCase<kGrouped>;
using FormatFeetInches = FormatCase<kFeetInches>;
using FormatDegrees = FormatCase<kDegrees>;
using FormatFraction = FormatCase<kFraction>;

// The display text of one symbol, as a host that lists a locale's symbols
// asks for each: a text shorter than a string keeps inline, and a longer one.
struct DisplayNameSample {
    int symbol;
    const wchar_t* expected;
};

template <const DisplayNameSample& sample>
struct DisplayNameCase {
    units::UnitsFormatter formatter{L"en-US"};
    int symbol = sample.symbol;
    wchar_t buffer[64] = {};
    units::ErrorCode rc = units::eEOk;

    void Run()
    {
        nvbench::Opaque(symbol);
        rc = formatter.GetDisplayName(symbol, buffer, 64);
        nvbench::Opaque(rc);
    }
    bool Verify(std::string* why) const
    {
        if (rc != units::eEOk || std::wcscmp(buffer, sample.expected) != 0) {
            *why = "GetDisplayName wrote \"" + nvbench::Narrow(rc == units::eEOk ? buffer : L"") + "\", code " +
                   std::to_string(rc) + ", expected \"" + nvbench::Narrow(sample.expected) + "\"";
            return false;
        }
        return true;
    }
};

// Three characters here against nine below. libstdc++'s std::wstring keeps up to three inline
// where wchar_t has four bytes.
constexpr DisplayNameSample kShortSymbolText{0x20402B, L"daL"};
constexpr DisplayNameSample kLongSymbolText{0x10402B, L"dekaliter"};

using DisplayNameShort = DisplayNameCase<kShortSymbolText>;
using DisplayNameLong = DisplayNameCase<kLongSymbolText>;

// The baselines write "12.50 m" from 12.5 as a host would without us.
constexpr char kExpected[] = "12.50 m";

// Shared by the baselines, so that each is held to exactly the same seven characters.
bool VerifyText(const char* what, const std::string& text, std::string* why)
{
    if (text == kExpected)
        return true;
    *why = std::string(what) + " wrote \"" + text + "\", expected \"" + kExpected + "\"";
    return false;
}

struct SnprintfAppend {
    double value = 12.5;
    char buffer[64] = {};

    void Run()
    {
        nvbench::Opaque(value);
        const int n = std::snprintf(buffer, sizeof buffer, "%.2f", value);
        // For 12.5, n is 5: the three bytes copied are the space, the "m" and a new terminator,
        // starting over the old terminator at index 5. The test rejects a negative n and a length
        // that leaves no room for them.
        if (n > 0 && n + 3 <= static_cast<int>(sizeof buffer))
            std::memcpy(buffer + n, " m", 3);
        nvbench::Opaque(buffer);
    }
    bool Verify(std::string* why) const { return VerifyText("snprintf + append", buffer, why); }
};

struct ToCharsAppend {
    double value = 12.5;
    char buffer[64] = {};

    void Run()
    {
        nvbench::Opaque(value);
        // to_chars writes no terminator and returns the end of the digits in r.ptr. Holding back 3
        // bytes leaves room for the symbol and the terminator whatever the length of the number.
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer - 3, value,
                                                     std::chars_format::fixed, 2);
        // On failure the buffer is emptied, or the text of an earlier call would still pass
        // Verify().
        if (r.ec == std::errc())
            std::memcpy(r.ptr, " m", 3);
        else
            buffer[0] = '\0';
        nvbench::Opaque(buffer);
    }
    bool Verify(std::string* why) const { return VerifyText("to_chars + append", buffer, why); }
};

struct QLocaleAppend {
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    double value = 12.5;
    QString text;

    void Run()
    {
        nvbench::Opaque(value);
        text = locale.toString(value, 'f', 2) + QLatin1String(" m");
        nvbench::Opaque(text);
    }
    bool Verify(std::string* why) const { return VerifyText("QLocale + append", text.toStdString(), why); }
};

struct IcuMeter {
    // Built with the case, outside the timed loop, so that Run() measures formatting alone and not
    // the set-up of locale, unit and precision.
    icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale("en", "US"))
            .unit(icu::MeasureUnit::getMeter())
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(icu::number::Precision::fixedFraction(2));
    double value = 12.5;
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;

    void Run()
    {
        nvbench::Opaque(value);
        // ICU functions return at once when handed a failure code, so without this reset one
        // failed call would turn all later ones into no-ops.
        status = U_ZERO_ERROR;
        text = formatter.formatDouble(value, status).toString(status);
        nvbench::Opaque(text);
    }
    bool Verify(std::string* why) const
    {
        std::string utf8;
        text.toUTF8String(utf8);
        // U_FAILURE is true for errors only; ICU's warning codes pass, and the text then decides.
        if (U_FAILURE(status)) {
            *why = std::string("ICU failed: ") + u_errorName(status);
            return false;
        }
        return VerifyText("ICU", utf8, why);
    }
};

} // namespace

// The macro names its variable after the source line, so each registration needs a line of its
// own.
NV_BENCH_CASE("Format/meters", FormatMeters);
NV_BENCH_CASE("Format/grouped", FormatGrouped);
NV_BENCH_CASE("Format/feet_inches_fraction", FormatFeetInches);
NV_BENCH_CASE("Format/degrees_minutes_seconds", FormatDegrees);
NV_BENCH_CASE("Format/fraction", FormatFraction);
NV_BENCH_CASE("Names/symbol_text_short", DisplayNameShort);
NV_BENCH_CASE("Names/symbol_text_long", DisplayNameLong);
NV_BENCH_CASE("Baseline/snprintf_append", SnprintfAppend);
NV_BENCH_CASE("Baseline/to_chars_append", ToCharsAppend);
NV_BENCH_CASE("Baseline/QLocale_toString_append", QLocaleAppend);
NV_BENCH_CASE("Baseline/ICU_LocalizedNumberFormatter", IcuMeter);

// Main starts the host before a runner constructs its case, so the formatters held as members are
// created with the units manager already initialised.
int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
