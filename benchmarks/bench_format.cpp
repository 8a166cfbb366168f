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

namespace units = norvel::platform::core::units;

namespace {

constexpr int kMeter = 0x2001;
constexpr int kMeterSymbol = 0x202001; // "m"
constexpr int kInch = 0x2016;
constexpr int kFeetInchesFraction = 0x702016;
constexpr int kDegree = 0x8002;
constexpr int kDegreesMinutesSeconds = 0x408002;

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
    wchar_t buffer[64];
    double value = sample.value;

    bool Check(std::string* why)
    {
        formatter.SetNumericFormat(sample.format);
        if (formatter.SetNumberDecimalPrecision(sample.precision) != units::eEOk) {
            *why = "precision rejected";
            return false;
        }
        const units::ErrorCode rc = formatter.Format(sample.value, sample.unit, buffer, 64, sample.symbol);
        if (rc != units::eEOk || std::wcscmp(buffer, sample.expected) != 0) {
            *why = "Format wrote \"" + nvbench::Narrow(rc == units::eEOk ? buffer : L"") + "\", code " +
                   std::to_string(rc) + ", expected \"" + nvbench::Narrow(sample.expected) + "\"";
            return false;
        }
        return true;
    }

    void Run()
    {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(formatter.Format(value, sample.unit, buffer, 64, sample.symbol));
        benchmark::ClobberMemory();
    }
};

constexpr FormatSample kMeters{12.5, kMeter, kMeterSymbol, 2, L"12.50 m"};
constexpr FormatSample kGrouped{1234567.891, kMeter, kMeterSymbol, 2, L"1,234,567.89 m"};
constexpr FormatSample kFeetInches{30.5, kInch, kFeetInchesFraction, 4, L"2'6 1/2\""};
constexpr FormatSample kDegrees{12.5, kDegree, kDegreesMinutesSeconds, 4, L"12\u00b030'0\""};
constexpr FormatSample kFraction{1.3, kMeter, kMeterSymbol, 2, L"1 1/4 m", units::eNFFraction};

using FormatMeters = FormatCase<kMeters>;
using FormatGrouped = FormatCase<kGrouped>;
using FormatFeetInches = FormatCase<kFeetInches>;
using FormatDegrees = FormatCase<kDegrees>;
using FormatFraction = FormatCase<kFraction>;

struct SnprintfAppend {
    char buffer[64];
    double value = 12.5;

    void Write()
    {
        const int n = std::snprintf(buffer, sizeof buffer, "%.2f", value);
        if (n > 0 && n + 3 <= static_cast<int>(sizeof buffer))
            std::memcpy(buffer + n, " m", 3);
    }
    bool Check(std::string* why)
    {
        Write();
        if (std::strcmp(buffer, "12.50 m") != 0) {
            *why = std::string("snprintf wrote ") + buffer;
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(value);
        Write();
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
};

struct ToCharsAppend {
    char buffer[64];
    double value = 12.5;

    void Write()
    {
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer - 3, value,
                                                     std::chars_format::fixed, 2);
        if (r.ec == std::errc())
            std::memcpy(r.ptr, " m", 3);
    }
    bool Check(std::string* why)
    {
        Write();
        if (std::strcmp(buffer, "12.50 m") != 0) {
            *why = std::string("to_chars wrote ") + buffer;
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(value);
        Write();
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
};

struct QLocaleAppend {
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    double value = 12.5;

    QString Write() const { return locale.toString(value, 'f', 2) + QLatin1String(" m"); }
    bool Check(std::string* why)
    {
        const QString text = Write();
        if (text != QLatin1String("12.50 m")) {
            *why = "QLocale wrote " + text.toStdString();
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(value);
        QString text = Write();
        benchmark::DoNotOptimize(text);
    }
};

struct IcuMeter {
    icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale("en", "US"))
            .unit(icu::MeasureUnit::getMeter())
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(icu::number::Precision::fixedFraction(2));
    double value = 12.5;

    bool Write(icu::UnicodeString* text) const
    {
        UErrorCode status = U_ZERO_ERROR;
        *text = formatter.formatDouble(value, status).toString(status);
        return U_SUCCESS(status);
    }
    bool Check(std::string* why)
    {
        icu::UnicodeString text;
        if (!Write(&text) || text != icu::UnicodeString(u"12.50 m")) {
            std::string utf8;
            text.toUTF8String(utf8);
            *why = "ICU wrote " + utf8;
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(value);
        icu::UnicodeString text;
        Write(&text);
        benchmark::DoNotOptimize(text);
    }
};

} // namespace

NV_BENCH_CASE("Format/meters", FormatMeters);
NV_BENCH_CASE("Format/grouped", FormatGrouped);
NV_BENCH_CASE("Format/feet_inches_fraction", FormatFeetInches);
NV_BENCH_CASE("Format/degrees_minutes_seconds", FormatDegrees);
NV_BENCH_CASE("Format/fraction", FormatFraction);
NV_BENCH_CASE("Baseline/snprintf_append", SnprintfAppend);
NV_BENCH_CASE("Baseline/to_chars_append", ToCharsAppend);
NV_BENCH_CASE("Baseline/QLocale_toString_append", QLocaleAppend);
NV_BENCH_CASE("Baseline/ICU_LocalizedNumberFormatter", IcuMeter);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
