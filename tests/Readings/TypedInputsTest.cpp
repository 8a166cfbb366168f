// Quantities typed the way people type them, across unit groups, number
// settings and the three locales, read through the exported formatter. The
// expected values come from the units' definitions (1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, 1 lbf = 4.4482216152605 N, ...), checked against
// GNU units where it knows the unit. A second table lists what must still
// be refused.
#include "NvUnitsFormatter.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace norvel::platform::core::units;

namespace {

// Units the values are expected in.
constexpr int kMeter = 0x2001;
constexpr int kInch = 0x2016;
constexpr int kKilogram = 0x5001;
constexpr int kDegree = 0x8002;

// Number settings a row is read under.
enum Numbers {
    eDefault,     // "." and "," in threes
    eGerman,      // "," and "."
    eSpaceGroup,  // "," and a space
    eSwiss,       // "." and "'"
};

struct Typed
{
    const wchar_t* locale;
    Numbers numbers;
    const wchar_t* text;
    int unit;
    double expected;  // in unit
};

void PrintTo(const Typed& c, std::ostream* os)
{
    *os << QString::fromWCharArray(c.locale).toStdString() << " settings " << c.numbers << " \""
        << QString::fromWCharArray(c.text).toStdString() << "\" unit 0x" << std::hex << c.unit;
}

UnitsFormatter MakeFormatter(const wchar_t* locale, Numbers numbers)
{
    UnitsFormatter formatter(locale);
    switch (numbers) {
    case eDefault:
        break;
    case eGerman:
        formatter.SetNumberDecimalSeparator(L",");
        formatter.SetNumberGroupSeparator(L".");
        break;
    case eSpaceGroup:
        formatter.SetNumberDecimalSeparator(L",");
        formatter.SetNumberGroupSeparator(L" ");
        break;
    case eSwiss:
        formatter.SetNumberGroupSeparator(L"'");
        break;
    }
    // A text without a unit is read in the default unit: inches here.
    formatter.SetDefaultUnit(kInch);
    return formatter;
}

class TypedInputs : public ::testing::TestWithParam<Typed>
{
};

TEST_P(TypedInputs, ReadAsMeant)
{
    const Typed& c = GetParam();
    const UnitsFormatter formatter = MakeFormatter(c.locale, c.numbers);
    double value = 0.0;
    ASSERT_EQ(eEOk, formatter.Parse(c.text, value, c.unit));
    EXPECT_NEAR(c.expected, value, 1e-9 * std::max(1.0, std::fabs(c.expected)));
}

const Typed kTyped[] = {
    // A text without a unit takes the default unit, whatever its form.
    {L"en-US", eDefault, L"3/4", kInch, 0.75},
    {L"en-US", eDefault, L"1 1/2", kInch, 1.5},
    {L"de-DE", eDefault, L"-3/4", kInch, -0.75},
    {L"fr-FR", eDefault, L"-1 1/2", kMeter, -1.5 * 0.0254},
    // Group separators before full groups only.
    {L"en-US", eDefault, L"1,234.5 m", kMeter, 1234.5},
    {L"de-DE", eGerman, L"1.234,5 m", kMeter, 1234.5},
    {L"de-DE", eGerman, L"1,5 m", kMeter, 1.5},
    {L"fr-FR", eSpaceGroup, L"2 1/2 kg", kKilogram, 2.5},
    {L"fr-FR", eSpaceGroup, L"12 345 m", kMeter, 12345.0},
    {L"fr-FR", eSpaceGroup, L"5' 3 1/2\"", kInch, 63.5},
    {L"en-US", eSwiss, L"5'3\"", kInch, 63.0},
    {L"en-US", eSwiss, L"1'234.5 m", kMeter, 1234.5},
    // Angles and bearings as the library writes them.
    {L"en-US", eDefault, L"N 60\u00B0 E", kDegree, 30.0},
    {L"de-DE", eDefault, L"N 45.5\u00B0 E", kDegree, 44.5},
    {L"fr-FR", eDefault, L"N 45 \u00B0 E", kDegree, 45.0},
    {L"en-US", eDefault, L"45\u00B0 30'", kDegree, 45.5},
    {L"de-DE", eDefault, L"45\u00B0 30' 15\"", kDegree, 45.0 + 30.0 / 60 + 15.0 / 3600},
    {L"en-US", eDefault, L"-45\u00B0 30'", kDegree, -45.5},
    {L"en-US", eDefault, L"S 12\u00B030' W", kDegree, -102.5},
    {L"en-US", eDefault, L"E", kDegree, 0.0},
    {L"en-US", eDefault, L"W", kDegree, 180.0},
};

INSTANTIATE_TEST_SUITE_P(Table, TypedInputs, ::testing::ValuesIn(kTyped));

struct Refused
{
    const wchar_t* locale;
    Numbers numbers;
    const wchar_t* text;
    int unit;
};

void PrintTo(const Refused& c, std::ostream* os)
{
    *os << QString::fromWCharArray(c.locale).toStdString() << " settings " << c.numbers << " \""
        << QString::fromWCharArray(c.text).toStdString() << "\" unit 0x" << std::hex << c.unit;
}

class RefusedInputs : public ::testing::TestWithParam<Refused>
{
};

TEST_P(RefusedInputs, AreRefused)
{
    const Refused& c = GetParam();
    const UnitsFormatter formatter = MakeFormatter(c.locale, c.numbers);
    double value = -12345.0;
    EXPECT_EQ(eEParseFailed, formatter.Parse(c.text, value, c.unit));
    EXPECT_EQ(-12345.0, value);
}

const Refused kRefused[] = {
    {L"en-US", eDefault, L"1,5 m", kMeter},
    {L"de-DE", eGerman, L"1.5 m", kMeter},
    {L"en-US", eDefault, L"2 5 m", kMeter},
    // East or west with no north or south: counted from where?
    {L"en-US", eDefault, L"45.5\u00B0E", kDegree},
    {L"en-US", eDefault, L"45\u00B030' W", kDegree},
    {L"en-US", eDefault, L"N 45\u00B030'", kDegree},
};

INSTANTIATE_TEST_SUITE_P(Table, RefusedInputs, ::testing::ValuesIn(kRefused));

} // namespace
