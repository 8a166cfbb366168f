// Speed of UnitsFormatter::Parse, as a host calls it through the exported
// library, beside strtod and QLocale::toDouble for a plain number and
// UDUNITS-2 for a quantity with a unit expression.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"

#include <QLocale>
#include <QString>

#include <udunits2.h>

#include <cmath>
#include <cstdlib>

namespace units = norvel::platform::core::units;

namespace {

struct ParseSample {
    const wchar_t* text;
    int unit;
    double expected;
};

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

template <const ParseSample& sample>
struct ParseCase {
    units::UnitsFormatter formatter{L"en-US"};
    const wchar_t* text = sample.text;

    bool Check(std::string* why)
    {
        double value = 0.0;
        const units::ErrorCode rc = formatter.Parse(sample.text, value, sample.unit);
        if (rc != units::eEOk || !Near(value, sample.expected)) {
            *why = "Parse(\"" + nvbench::Narrow(sample.text) + "\") gave code " + std::to_string(rc) +
                   ", value " + std::to_string(value);
            return false;
        }
        return true;
    }

    void Run()
    {
        double value = 0.0;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(formatter.Parse(text, value, sample.unit));
        benchmark::DoNotOptimize(value);
    }
};

constexpr ParseSample kNumber{L"12.5", 0x2001, 12.5};                            // meters
constexpr ParseSample kVelocity{L"12.5 m/s", 0x28001, 12.5};                     // meters per second
constexpr ParseSample kFeetInches{L"5'3 1/2\"", 0x2016, 63.5};                   // inches
constexpr ParseSample kDegrees{L"12\u00b030'15\"", 0x8002, 12.0 + 30.0 / 60 + 15.0 / 3600}; // degrees
constexpr ParseSample kPressure{L"5 kg/(m\u00b7s\u00b2)", 0x2100E, 5.0};         // pascals

using ParseNumber = ParseCase<kNumber>;
using ParseVelocity = ParseCase<kVelocity>;
using ParseFeetInches = ParseCase<kFeetInches>;
using ParseDegrees = ParseCase<kDegrees>;
using ParsePressure = ParseCase<kPressure>;

struct Strtod {
    const char* text = "12.5";

    bool Check(std::string* why)
    {
        if (std::strtod(text, nullptr) != 12.5) {
            *why = "strtod misread 12.5";
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(std::strtod(text, nullptr));
    }
};

struct QLocaleToDouble {
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QString text = QStringLiteral("12.5");

    bool Check(std::string* why)
    {
        bool ok = false;
        if (locale.toDouble(text, &ok) != 12.5 || !ok) {
            *why = "QLocale misread 12.5";
            return false;
        }
        return true;
    }
    void Run()
    {
        bool ok = false;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(locale.toDouble(text, &ok));
        benchmark::DoNotOptimize(ok);
    }
};

// The unit system is loaded once per process, as a host would keep it.
ut_system* UdunitsSystem()
{
    static ut_system* system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr);
    }();
    return system;
}

struct UdunitsParseConvert {
    ut_system* system = UdunitsSystem();
    ut_unit* target = system ? ut_parse(system, "m/s", UT_ASCII) : nullptr;
    const char* text = "12.5 m/s";

    ~UdunitsParseConvert() { ut_free(target); }

    double Read() const
    {
        ut_unit* unit = ut_parse(system, text, UT_ASCII);
        if (!unit)
            return NAN;
        cv_converter* converter = ut_get_converter(unit, target);
        const double value = converter ? cv_convert_double(converter, 1.0) : NAN;
        cv_free(converter);
        ut_free(unit);
        return value;
    }
    bool Check(std::string* why)
    {
        if (!system || !target) {
            *why = "UDUNITS-2 could not load its unit database";
            return false;
        }
        const double value = Read();
        if (!Near(value, 12.5)) {
            *why = "UDUNITS-2 read " + std::to_string(value);
            return false;
        }
        return true;
    }
    void Run()
    {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(Read());
    }
};

} // namespace

NV_BENCH_CASE("Parse/number", ParseNumber);
NV_BENCH_CASE("Parse/velocity", ParseVelocity);
NV_BENCH_CASE("Parse/feet_inches_fraction", ParseFeetInches);
NV_BENCH_CASE("Parse/degrees_minutes_seconds", ParseDegrees);
NV_BENCH_CASE("Parse/quotient_with_powers", ParsePressure);
NV_BENCH_CASE("Baseline/strtod", Strtod);
NV_BENCH_CASE("Baseline/QLocale_toDouble", QLocaleToDouble);
NV_BENCH_CASE("Baseline/UDUNITS2_parse_convert", UdunitsParseConvert);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
