// Speed of UnitsFormatter::Parse, as a host calls it through the exported
// library (and its cost per term of a long expression), beside strtod and QLocale::toDouble for a plain number and
// UDUNITS-2 for a quantity with a unit expression.
#include "BenchHarness.h"

#include "NvUnitsFormatter.h"

#include <QLocale>
#include <QString>

#include <udunits2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace units = norvel::platform::core::units;

namespace {

struct ParseSample {
    const wchar_t* text;
    int unit;
    double expected;
};

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

std::string Shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

template <const ParseSample& sample>
struct ParseCase {
    units::UnitsFormatter formatter{L"en-US"};
    const wchar_t* text = sample.text;
    double parsed = 0.0;
    units::ErrorCode rc = units::eEOk;

    void Run()
    {
        nvbench::Opaque(text);
        parsed = 0.0;
        rc = formatter.Parse(text, parsed, sample.unit);
        nvbench::Opaque(parsed);
        nvbench::Opaque(rc);
    }
    bool Verify(std::string* why) const
    {
        if (rc != units::eEOk || !Near(parsed, sample.expected)) {
            *why = "Parse(\"" + nvbench::Narrow(text) + "\") gave code " + std::to_string(rc) + ", value " +
                   Shown(parsed) + ", expected " + Shown(sample.expected);
            return false;
        }
        return true;
    }
};

constexpr ParseSample kNumber{L"12.5", 0x2001, 12.5};                            // meters
constexpr ParseSample kVelocity{L"12.5 m/s", 0x28001, 12.5};                     // meters per second
constexpr ParseSample kFeetInches{L"5'3 1/2\"", 0x2016, 63.5};                   // inches
constexpr ParseSample kDegrees{L"12\u00b030'15\"", 0x8002, 12.0 + 30.0 / 60 + 15.0 / 3600}; // degrees
constexpr ParseSample kPressure{L"5 kg/(m\u00b7s\u00b2)", 0x2100E, 5.0};         // pascals

// A long expression: "2 m" and then pairs "·m/m", each pair two more terms
// of the same product, so the value stays 2 meters. The two lengths give
// the cost of one more term (the report takes their difference per term).
#define NV_M_PAIR L"\u00b7m/m"
#define NV_M_PAIRS4 NV_M_PAIR NV_M_PAIR NV_M_PAIR NV_M_PAIR
#define NV_M_PAIRS16 NV_M_PAIRS4 NV_M_PAIRS4 NV_M_PAIRS4 NV_M_PAIRS4
constexpr ParseSample kLong9{L"2 m" NV_M_PAIRS4, 0x2001, 2.0};   // 1 + 2 * 4 terms
constexpr ParseSample kLong33{L"2 m" NV_M_PAIRS16, 0x2001, 2.0}; // 1 + 2 * 16 terms
#undef NV_M_PAIRS16
#undef NV_M_PAIRS4
#undef NV_M_PAIR

using ParseNumber = ParseCase<kNumber>;
using ParseLong9 = ParseCase<kLong9>;
using ParseLong33 = ParseCase<kLong33>;
using ParseVelocity = ParseCase<kVelocity>;
using ParseFeetInches = ParseCase<kFeetInches>;
using ParseDegrees = ParseCase<kDegrees>;
using ParsePressure = ParseCase<kPressure>;

// The baselines read 12.5 from "12.5" (and UDUNITS-2 from "12.5 m/s").
bool VerifyValue(const char* what, const std::string& text, double parsed, std::string* why)
{
    if (Near(parsed, 12.5))
        return true;
    *why = std::string(what) + " read \"" + text + "\" as " + Shown(parsed) + ", expected 12.5";
    return false;
}

struct Strtod {
    const char* text = "12.5";
    double parsed = 0.0;

    void Run()
    {
        nvbench::Opaque(text);
        parsed = std::strtod(text, nullptr);
        nvbench::Opaque(parsed);
    }
    bool Verify(std::string* why) const { return VerifyValue("strtod", text, parsed, why); }
};

struct QLocaleToDouble {
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QString text = QStringLiteral("12.5");
    double parsed = 0.0;
    bool ok = false;

    void Run()
    {
        nvbench::Opaque(text);
        parsed = locale.toDouble(text, &ok);
        nvbench::Opaque(parsed);
        nvbench::Opaque(ok);
    }
    bool Verify(std::string* why) const
    {
        return VerifyValue(ok ? "QLocale" : "QLocale (not ok)", text.toStdString(), ok ? parsed : NAN, why);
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
    double parsed = NAN;

    ~UdunitsParseConvert() { ut_free(target); }

    void Run()
    {
        nvbench::Opaque(text);
        parsed = NAN;
        if (ut_unit* unit = target ? ut_parse(system, text, UT_ASCII) : nullptr) {
            cv_converter* converter = ut_get_converter(unit, target);
            if (converter)
                parsed = cv_convert_double(converter, 1.0);
            cv_free(converter);
            ut_free(unit);
        }
        nvbench::Opaque(parsed);
    }
    bool Verify(std::string* why) const
    {
        if (!system || !target) {
            *why = "UDUNITS-2 could not load its unit database";
            return false;
        }
        return VerifyValue("UDUNITS-2", text, parsed, why);
    }
};

} // namespace

NV_BENCH_CASE("Parse/number", ParseNumber);
NV_BENCH_CASE("Parse/velocity", ParseVelocity);
NV_BENCH_CASE("Parse/feet_inches_fraction", ParseFeetInches);
NV_BENCH_CASE("Parse/degrees_minutes_seconds", ParseDegrees);
NV_BENCH_CASE("Parse/quotient_with_powers", ParsePressure);
NV_BENCH_CASE("Parse/long_expression_9_terms", ParseLong9);
NV_BENCH_CASE("Parse/long_expression_33_terms", ParseLong33);
NV_BENCH_CASE("Baseline/strtod", Strtod);
NV_BENCH_CASE("Baseline/QLocale_toDouble", QLocaleToDouble);
NV_BENCH_CASE("Baseline/UDUNITS2_parse_convert", UdunitsParseConvert);

int main(int argc, char** argv) { return nvbench::Main(argc, argv); }
