// Reading typed text through the exported formatter: numbers, unit
// expressions, compound notations, the lone-number default, host parsing
// strings, dimension checks, and the caller's value on failure.
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace norvel::platform::core::units;

namespace {

constexpr int kMeter = 0x2001;
constexpr int kInch = 0x2016;
constexpr int kFoot = 0x2017;
constexpr int kFootSymbol = 0x202017;   // "ft"
constexpr int kMeterSymbol = 0x202001;  // "m"
constexpr int kDegree = 0x8002;
constexpr int kSecond = 0x2C001;
constexpr int kKilogram = 0x5001;
constexpr int kMeterPerSecond = 0x28001;
constexpr int kMeterPerSecondSquared = 0x30001;
constexpr int kNewtonMeter = 0x13014;
constexpr int kNewton = 0x17001;

constexpr double kFootInMeters = 0.3048;

struct ParseCase
{
    const wchar_t* text;
    int unit;
    ErrorCode code;
    double expected;  // in unit; ignored on failure
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    const std::wstring t(c.text ? c.text : L"(null)");
    *os << '"' << std::string(t.begin(), t.end()) << "\" unit 0x" << std::hex << c.unit;
}

void ExpectParse(const UnitsFormatter& formatter, const ParseCase& c)
{
    SCOPED_TRACE(::testing::PrintToString(c));
    const double untouched = -12345.678;
    double value = untouched;
    const ErrorCode code = formatter.Parse(c.text, value, c.unit);
    EXPECT_EQ(code, c.code);
    if (c.code == eEOk) {
        EXPECT_NEAR(value, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected)));
    } else {
        EXPECT_EQ(value, untouched) << "a failed parse must leave the value alone";
    }
}

class ParseTest : public ::testing::TestWithParam<ParseCase>
{
protected:
    UnitsFormatter formatter{L"en-US"};
};

TEST_P(ParseTest, ReadsText)
{
    ExpectParse(formatter, GetParam());
}

const ParseCase kUnitExpressions[] = {
    {L"5 m", kMeter, eEOk, 5.0},
    {L"5m", kMeter, eEOk, 5.0},
    {L" 5 m", kMeter, eEOk, 5.0},
    {L"5 m ", kMeter, eEOk, 5.0},
    {L"-2.5 m", kMeter, eEOk, -2.5},
    {L"5 m", kFoot, eEOk, 5.0 / kFootInMeters},
    {L"5 ft", kMeter, eEOk, 5.0 * kFootInMeters},
    {L"12.5 m/s", kMeterPerSecond, eEOk, 12.5},
    {L"1,234.5 m", kMeter, eEOk, 1234.5},
    {L"1.5e3 m", kMeter, eEOk, 1500.0},
    {L"3/4 m", kMeter, eEOk, 0.75},
    {L"2 1/2 kg", kKilogram, eEOk, 2.5},
    {L"-2 1/2 kg", kKilogram, eEOk, -2.5},
    {L"5 N m", kNewtonMeter, eEOk, 5.0},      // a space between units multiplies
    {L"5 N-m", kNewtonMeter, eEOk, 5.0},      // so does a dash
    {L"5 N\u00B7m", kNewtonMeter, eEOk, 5.0},
    {L"5 N", kNewton, eEOk, 5.0},             // the letter stands for the newton outside angles
};

const ParseCase kFailures[] = {
    {L"", kMeter, eEParseFailed, 0},
    {nullptr, kMeter, eEParseFailed, 0},
    {L"5 m", kSecond, eEParseFailed, 0},           // wrong dimension
    {L"5 #", kMeter, eEParseFailed, 0},            // nothing starts at '#'
    {L"1.234,5 m", kMeter, eEParseFailed, 0},      // not the formatter's separators
    {L"5 m 3 s", kMeter, eEParseFailed, 0},        // quantities of two dimensions do not add up
    {L"2 5 m", kMeter, eEParseFailed, 0},
    {L"m", kMeter, eEParseFailed, 0},              // a unit without a number
    {L"5 m", 0x7FFFF, eEParseFailed, 0},           // no such unit
    {L"1e999 m", kMeter, eEParseFailed, 0},        // overflows to infinity
    {L"5 m/", kMeterPerSecond, eEParseFailed, 0},
    {L"5 (m", kMeter, eEParseFailed, 0},
    {L"5 m)", kMeter, eEParseFailed, 0},
    {L"5 m^0", kMeter, eEParseFailed, 0},
    {L"5 m^1.5", kMeter, eEParseFailed, 0},
};

const ParseCase kCompoundNotations[] = {
    {L"5\u2032 3\u2033", kInch, eEOk, 63.0},
    {L"5'3\"", kInch, eEOk, 63.0},
    {L"-5\u20323\u2033", kInch, eEOk, -63.0},
    {L"5\u2032-3\u2033", kInch, eEOk, 63.0},
    {L"5\u2032-3 1/2\u2033", kInch, eEOk, 63.5},
    {L"3/4\u2033", kInch, eEOk, 0.75},
    {L"30\u2032", kFoot, eEOk, 30.0},
    {L"1\u203230\u2033", kSecond, eEOk, 90.0},
    {L"12\u00B030\u203215\u2033", kDegree, eEOk, 12.0 + 30.0 / 60 + 15.0 / 3600},
    {L"-12\u00B030\u203215\u2033", kDegree, eEOk, -(12.0 + 30.0 / 60 + 15.0 / 3600)},
    {L"45\u00B0", kDegree, eEOk, 45.0},
    {L"N 45\u00B030\u2032 E", kDegree, eEOk, 44.5},
    {L"S 12\u00B030\u2032 W", kDegree, eEOk, -102.5},
    {L"45\u00B0", kMeter, eEParseFailed, 0},
    {L"2 45\u00B0", kDegree, eEParseFailed, 0},
    {L"45\u00B0 30\u2032", kDegree, eEOk, 45.5},
    {L"45d30\u2032", kDegree, eEOk, 45.5},
    {L"N45\u00B0E", kDegree, eEOk, 45.0},
    {L"N 45\u00B0 E", kDegree, eEOk, 45.0},
    {L"N 30\u00B015' W", kDegree, eEOk, 90.0 + 30.25},
    {L"N 90\u00B000\u2032 E", kDegree, eEOk, 0.0},
    {L"N 95\u00B0E", kDegree, eEParseFailed, 0},
    {L"N", kDegree, eEOk, 90.0},
    {L"S", kDegree, eEOk, -90.0},
    {L"E", kDegree, eEOk, 0.0},
    {L"W", kDegree, eEOk, 180.0},
    {L"30\u2032", kDegree, eEOk, 0.5},
    {L"30\u2032", kSecond, eEOk, 1800.0},
    {L"30\u2032", kKilogram, eEParseFailed, 0},
    {L"3/0\u2033", kInch, eEParseFailed, 0},
    {L"5 - 3/4\u2033", kInch, eEOk, 5.75},
    {L"5 g", kKilogram, eEOk, 0.005},
    {L"5 g", kDegree, eEOk, 4.5},                  // grads for an angle
    {L"5 d", kSecond, eEOk, 5 * 86400.0},
    {L"5 d", kDegree, eEOk, 5.0},
};

// A power right after a unit text that holds an operator binds to the last
// unit only; the other spellings of an acceleration keep their readings.
const ParseCase kPowerBinding[] = {
    {L"5 m/s^2", kMeterPerSecondSquared, eEOk, 5.0},
    {L"5 m/s\u00B2", kMeterPerSecondSquared, eEOk, 5.0},
    {L"5 m/s/s", kMeterPerSecondSquared, eEOk, 5.0},
    {L"5 m/(s^2)", kMeterPerSecondSquared, eEOk, 5.0},
    {L"36 km/h^2", kMeterPerSecondSquared, eEOk, 36000.0 / (3600.0 * 3600.0)},
    {L"5 m/s^2", kMeterPerSecond, eEParseFailed, 0},  // not (m/s)^2 either
    {L"5 (m/s)^2", kMeterPerSecondSquared, eEParseFailed, 0},  // explicitly (m/s)^2: m^2/s^2
    {L"5 m^2", kMeter, eEParseFailed, 0},
    {L"5 m/s", kMeterPerSecond, eEOk, 5.0},
    {L"5 kg m/s^2", kNewton, eEOk, 5.0},          // kg·m/(s^2), not kg·(m/s)^2
    {L"5 kg\u00B7m/s\u00B2", kNewton, eEOk, 5.0},
};

INSTANTIATE_TEST_SUITE_P(UnitExpressions, ParseTest,
                         ::testing::ValuesIn(kUnitExpressions));
INSTANTIATE_TEST_SUITE_P(Failures, ParseTest, ::testing::ValuesIn(kFailures));
INSTANTIATE_TEST_SUITE_P(CompoundNotations, ParseTest, ::testing::ValuesIn(kCompoundNotations));
INSTANTIATE_TEST_SUITE_P(PowerBinding, ParseTest, ::testing::ValuesIn(kPowerBinding));

TEST(Parse, PositiveSignIsReadOnceSet)
{
    UnitsFormatter formatter(L"en-US");
    // Where the formatter writes no positive sign, a typed one still reads.
    ExpectParse(formatter, {L"+5 m", kMeter, eEOk, 5.0});
    ExpectParse(formatter, {L"5e+2 m", kMeter, eEOk, 500.0});
    formatter.SetPositiveSign(L"+");
    ExpectParse(formatter, {L"+5 m", kMeter, eEOk, 5.0});
    ExpectParse(formatter, {L"5e+2 m", kMeter, eEOk, 500.0});
}

TEST(Parse, ReadsTheFormattersOwnSeparators)
{
    UnitsFormatter formatter(L"en-US");
    ASSERT_EQ(formatter.SetNumberDecimalSeparator(L","), eEOk);
    ASSERT_EQ(formatter.SetNumberGroupSeparator(L"."), eEOk);
    ExpectParse(formatter, {L"1.234,5 m", kMeter, eEOk, 1234.5});
    ExpectParse(formatter, {L"1,234.5 m", kMeter, eEParseFailed, 0});
    // Multi-character separators are read whole.
    ASSERT_EQ(formatter.SetNumberDecimalSeparator(L"<>"), eEOk);
    ExpectParse(formatter, {L"2<>5 m", kMeter, eEOk, 2.5});
}

TEST(Parse, LoneNumberTakesTheDefaultUnitOfTheGroup)
{
    UnitsFormatter formatter(L"en-US");
    ASSERT_EQ(formatter.SetDefaultUnit(kFoot), eEOk);
    ExpectParse(formatter, {L"12", kMeter, eEOk, 12.0 * kFootInMeters});
    ExpectParse(formatter, {L"12 ", kMeter, eEOk, 12.0 * kFootInMeters});
    // So is every other text without a unit: a fraction, a mixed number.
    ExpectParse(formatter, {L"3/4", kMeter, eEOk, 0.75 * kFootInMeters});
    ExpectParse(formatter, {L"3/4", kFoot, eEOk, 0.75});
    ExpectParse(formatter, {L"-1 1/2", kFoot, eEOk, -1.5});
}

TEST(Parse, HostParsingStringIsTriedFirstAndFallsBack)
{
    UnitsFormatter formatter(L"en-US");
    // "{0}m" read as feet: the host's pattern wins over the metre's text...
    ASSERT_EQ(formatter.SetSymbolParsingString(kFootSymbol, L"{0}m"), eEOk);
    ExpectParse(formatter, {L"5m", kMeter, eEOk, 5.0 * kFootInMeters});
    // ...but text the pattern does not cover is read the ordinary way.
    ExpectParse(formatter, {L"5m/s", kMeterPerSecond, eEOk, 5.0});
    ExpectParse(formatter, {L"5 m", kMeter, eEOk, 5.0});

    ASSERT_EQ(formatter.SetSymbolParsingString(kMeterSymbol, L"{0} zz"), eEOk);
    ExpectParse(formatter, {L"7 zz", kMeter, eEOk, 7.0});
    ExpectParse(formatter, {L"7 zz", kSecond, eEParseFailed, 0});

    // Strings are per formatter.
    UnitsFormatter other(L"en-US");
    ExpectParse(other, {L"7 zz", kMeter, eEParseFailed, 0});
}

TEST(Parse, CopiesShareTheSettingsTheyParseWith)
{
    UnitsFormatter formatter(L"en-US");
    UnitsFormatter copy(formatter);
    copy.SetPositiveSign(L"+");
    ExpectParse(formatter, {L"+5 m", kMeter, eEOk, 5.0});
}


// A bare number is read by a quicker way than the same number with a space
// after it; both must give the same value (bit for bit), code and
// diagnostics, whatever the group's symbol and the unit asked for.
TEST(Parse, LoneNumberReadsAsWithASpaceAfterIt)
{
    const wchar_t* texts[] = {L"12.5", L"-12.5", L"0", L"-0", L"3", L"0.1", L"123456789012345",
                              L"-0.000000000000001", L"1234567890123456", L"1,234", L"2,5"};
    const int units[] = {kMeter, kFoot, kInch, kSecond, kKilogram, kDegree, kMeterPerSecond};
    constexpr int kFeetInchesSymbol = 0x502016;  // 1'9.68"
    struct Setup { const wchar_t* locale; int defaultUnit; int defaultSymbol; };
    const Setup setups[] = {
        {L"en-US", 0, 0}, {L"de-DE", 0, 0}, {L"fr-FR", 0, 0},
        {L"en-US", kFoot, 0}, {L"en-US", kInch, kFeetInchesSymbol},
    };
    for (const Setup& setup : setups) {
        UnitsFormatter formatter(setup.locale);
        if (setup.defaultUnit != 0) {
            ASSERT_EQ(formatter.SetDefaultUnit(setup.defaultUnit), eEOk);
        }
        if (setup.defaultSymbol != 0) {
            ASSERT_EQ(formatter.SetDefaultSymbol(setup.defaultSymbol), eEOk);
        }
        for (const wchar_t* text : texts) {
            const std::wstring spaced = std::wstring(text) + L" ";
            for (int unit : units) {
                SCOPED_TRACE(::testing::PrintToString(ParseCase{text, unit, eEOk, 0})
                             + " default 0x" + std::to_string(setup.defaultUnit));
                double bare = -1.0;
                double withSpace = -1.0;
                ParseDiagnostics bareWhy;
                ParseDiagnostics spacedWhy;
                const ErrorCode bareCode = formatter.Parse(text, bare, unit, &bareWhy);
                EXPECT_EQ(bareCode, formatter.Parse(spaced.c_str(), withSpace, unit, &spacedWhy));
                EXPECT_EQ(std::memcmp(&bare, &withSpace, sizeof bare), 0) << bare << " != " << withSpace;
                EXPECT_EQ(bareWhy.problem, spacedWhy.problem);
                EXPECT_EQ(bareWhy.group, spacedWhy.group);
                EXPECT_EQ(std::memcmp(bareWhy.dimension, spacedWhy.dimension, sizeof bareWhy.dimension), 0);
                double plain = -1.0;
                EXPECT_EQ(formatter.Parse(text, plain, unit), bareCode);
                EXPECT_EQ(std::memcmp(&bare, &plain, sizeof bare), 0);
            }
        }
    }
}

} // namespace
