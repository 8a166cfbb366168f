// Format through the exported formatter: the writing symbol found through
// the defaults, conversion into the symbol's unit, the displayed value,
// custom formatting strings and every failure code.
#include "NvUnitsFormatter.h"

#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;

namespace {

// Formats values and checks the text, the displayed value and the error code together. Expected
// texts join a number written out by hand with the symbol's text asked of the formatter, so they
// do not depend on the catalogue's wording. Each test makes its own formatter, because default
// units and symbols, precision and formatting strings stay set on the one they were given to, and
// later steps of a test often rely on what earlier ones set.
constexpr int kLengthGroup = 0x2000;
constexpr int kMeter = 0x2001;
constexpr int kMillimeter = 0x200E;
constexpr int kFoot = 0x2017;
// Added to a unit identifier, this selects the unit's symbol variant 1: 0x200E becomes 0x10200E.
constexpr int kSymbol1 = 0x100000;

std::wstring SymbolText(const UnitsFormatter& f, int symbol)
{
    wchar_t text[128] = {0};
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the zeroed array
    // keeps the result an empty text if nothing was written.
    EXPECT_EQ(f.GetDisplayName(symbol, text, 128), eEOk) << std::hex << symbol;
    return text;
}

// Symbol 0 leaves the choice to the formatter's defaults. A failure comes back as text such as
// "<error N>", so a comparison shows the code and the uninitialised buffer is not read.
std::wstring Written(const UnitsFormatter& f, double value, int unit, int symbol = 0, double* displayed = nullptr)
{
    wchar_t buffer[128];
    const ErrorCode r = f.Format(value, unit, buffer, 128, symbol, displayed);
    return r == eEOk ? std::wstring(buffer) : L"<error " + std::to_wstring(r) + L">";
}

} // namespace

TEST(Format, DefaultSymbolWritesTheValueInItsUnit)
{
    UnitsFormatter f(L"en-US");
    const std::wstring meter = SymbolText(f, kMeter + kSymbol1);
    ASSERT_FALSE(meter.empty());
    EXPECT_EQ(Written(f, 12.5, kMeter), L"12.50 " + meter);
    // Covers the sign, the group separator and padding to two decimals at once.
    EXPECT_EQ(Written(f, -1234.5, kMeter), L"-1,234.50 " + meter);

    // A default symbol set for the unit takes over when the caller gives none.
    const int millimeterSymbol = kMillimeter + kSymbol1;
    ASSERT_EQ(f.SetDefaultSymbol(millimeterSymbol), eEOk);
    EXPECT_EQ(Written(f, 2.5, kMillimeter), L"2.50 " + SymbolText(f, millimeterSymbol));
}

TEST(Format, AnotherUnitsSymbolConvertsAndReportsTheDisplayedValue)
{
    UnitsFormatter f(L"en-US");
    const int millimeterSymbol = kMillimeter + kSymbol1;
    double displayed = -1;
    // One foot is 0.3048 m, hence 304.8 mm; the text pads it to two decimals.
    EXPECT_EQ(Written(f, 1, kFoot, millimeterSymbol, &displayed), L"304.80 " + SymbolText(f, millimeterSymbol));
    EXPECT_DOUBLE_EQ(displayed, 304.8);

    // The displayed value is exact, not the rounded text.
    f.SetNumberDecimalPrecision(0);
    // 1.23456 m is 1234.56 mm, which rounds to 1,235 without decimals. This precision also holds
    // for the rest of the test.
    EXPECT_EQ(Written(f, 1.23456, kMeter, millimeterSymbol, &displayed), L"1,235 " + SymbolText(f, millimeterSymbol));
    EXPECT_DOUBLE_EQ(displayed, 1234.56);

    // A unit or group identifier as the symbol goes through the defaults.
    ASSERT_EQ(f.SetDefaultUnit(kMillimeter), eEOk);
    // The group leads to its default unit, millimeter, and from there to that unit's symbol, so 2
    // m shows as 2,000.
    EXPECT_EQ(Written(f, 2, kMeter, kLengthGroup, &displayed), L"2,000 " + SymbolText(f, millimeterSymbol));
    EXPECT_DOUBLE_EQ(displayed, 2000);
    // A unit identifier bypasses the group's default: 2 mm is 0.002 m, which rounds to 0.
    EXPECT_EQ(Written(f, 2, kMillimeter, kMeter), L"0 " + SymbolText(f, kMeter + kSymbol1));
}

TEST(Format, ByBaseValueAndTagUsesTheGroupsDefaults)
{
    UnitsFormatterImp f(L"en-US");
    // No unit is passed here: the tag picks the group, and the 3 counts in its base unit, so it
    // reads 3.00 at first and 3,000.00 once millimeter is the default.
    const DimensionTag length(1, 0, 0);
    wchar_t buffer[64];
    ASSERT_EQ(f.Format(3, length, buffer, 64, 0, nullptr), eEOk);
    const std::wstring inMeters = buffer;

    ASSERT_EQ(f.SetDefaultUnit(kMillimeter), eEOk);
    double displayed = 0;
    ASSERT_EQ(f.Format(3, length, buffer, 64, 0, &displayed), eEOk);
    EXPECT_DOUBLE_EQ(displayed, 3000);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test that leaves the symbol's text open.
    EXPECT_EQ(std::wstring(buffer).rfind(L"3,000.00 ", 0), 0u) << buffer;
    EXPECT_NE(inMeters, buffer);
    EXPECT_EQ(inMeters.rfind(L"3.00 ", 0), 0u) << inMeters;
}

TEST(Format, FailuresAreReportedAndLeaveTheDisplayedValue)
{
    UnitsFormatter f(L"en-US");
    wchar_t buffer[64];
    const struct {
        const char* name;
        double value;
        int unit;
        int symbol;
        // Passed in place of the real size of 64: 6 cannot hold the eight characters of
        // "1,234.50", let alone the symbol.
        unsigned int capacity;
        ErrorCode expected;
    } cases[] = {
        {"unknown unit", 1, 0x2FFF, 0, 64, eEFailed},
        {"unit zero", 1, 0, 0, 64, eEFailed},
        {"symbol of no unit", 1, kMeter, 0x2FF2001, 64, eEFailed},
        {"buffer too small", 1234.5, kMeter, 0, 6, eEFailed},
        {"no buffer", 1, kMeter, 0, 0, eEFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that no case would display, so any write to it on failure is noticed.
        double displayed = 42;
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        EXPECT_EQ(f.Format(c.value, c.unit, buffer, c.capacity, c.symbol, &displayed), c.expected);
        EXPECT_EQ(displayed, 42);
    }
    // A failure leaves an empty text, not what the buffer held before.
    EXPECT_EQ(f.Format(1, 0x2FFF, buffer, 64, 0, nullptr), eEFailed);
    EXPECT_EQ(buffer[0], L'\0');
    // Only the first element is replaced by the terminator; the fill from the last case is still
    // behind it.
    EXPECT_EQ(buffer[1], L'#');
    EXPECT_EQ(f.Format(1, kMeter, nullptr, 64, 0, nullptr), eEFailed);

    f.SetNumericFormat(static_cast<NumberFormat>(7));
    EXPECT_EQ(f.Format(1, kMeter, buffer, 64, 0, nullptr), eEFailed);
    // A valid format makes the same call succeed again, so the earlier failure does not stick to
    // the formatter.
    f.SetNumericFormat(eNFExponential);
    EXPECT_EQ(f.Format(1, kMeter, buffer, 64, 0, nullptr), eEOk);
}

TEST(Format, FormattingStringWritesUntilRemoved)
{
    UnitsFormatter f(L"en-US");
    const int meterSymbol = kMeter + kSymbol1;
    const std::wstring plain = Written(f, 5, kMeter);
    // The number replaces {0} and the rest is literal, so the symbol's own text no longer appears,
    // whether the symbol is passed or found through the defaults.
    ASSERT_EQ(f.SetSymbolFormattingString(meterSymbol, L"{0} metres"), eEOk);
    EXPECT_EQ(Written(f, 5, kMeter), L"5.00 metres");
    EXPECT_EQ(Written(f, 5, kMeter, meterSymbol), L"5.00 metres");
    ASSERT_EQ(f.SetSymbolFormattingString(meterSymbol, nullptr), eEOk);
    EXPECT_EQ(Written(f, 5, kMeter), plain);
}

TEST(Format, ManyFormattersOfOneLocaleShareNothingButTheTable)
{
    UnitsFormatter a(L"en-US");
    UnitsFormatter b(L"en-US");
    ASSERT_EQ(a.SetSymbolFormattingString(kMeter + kSymbol1, L"{0} metres"), eEOk);
    a.SetNumberDecimalPrecision(0);
    EXPECT_EQ(Written(a, 5, kMeter), L"5 metres");
    // Same locale, yet neither the formatting string nor the precision of the first formatter
    // shows here.
    EXPECT_EQ(Written(b, 5, kMeter), L"5.00 " + SymbolText(b, kMeter + kSymbol1));
}

// A compound notation of a negative quantity under one whole degree or foot
// writes its sign once, in the place of the positive sign: never "-+0".
TEST(Format, NegativeCompoundUnderOneUnitShowsOneSign)
{
    UnitsFormatter f(L"en-US");
    f.SetPositiveSign(L"+");
    const struct {
        const char* name;
        int unit;
        int symbol;
        const wchar_t* prefix;
    } cases[] = {
        {"degrees, minutes", 0x8002, 0x408002, L"-0\x00B0"},
        {"feet and inches", 0x2017, 0x502016, L"-0'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A quarter degree is 0 degrees 15 minutes and a quarter foot is 0 feet 3 inches, so the
        // leading number is zero and cannot supply the minus sign itself.
        const std::wstring text = Written(f, -0.25, c.unit, c.symbol);
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << ::testing::PrintToString(text);
        EXPECT_EQ(text.find(L"-+"), std::wstring::npos);
        // Skipping two characters drops "-0" and keeps the unit mark, so the positive value must
        // start with "+0" and the same mark.
        EXPECT_EQ(Written(f, 0.25, c.unit, c.symbol).rfind(std::wstring(L"+0") + (c.prefix + 2), 0), 0u);
    }
}
