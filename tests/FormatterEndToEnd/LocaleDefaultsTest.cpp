// Locale and defaults of a formatter: the resolved locale name, default
// units and symbols with their fallbacks, and symbol resolution.
#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;

namespace {

constexpr int kLengthGroup = 0x2000;
constexpr int kAreaGroup = 0x3000;
constexpr int kMeter = 0x2001;
constexpr int kMillimeter = 0x200E;
constexpr int kFoot = 0x2017;
constexpr int kSymbol1 = 0x100000;

std::wstring CurrentLocale()
{
    wchar_t name[64] = {0};
    UnitsManager::GetInstance()->GetCurrentLocale(name, 64);
    return name;
}

} // namespace

TEST(FormatterLocale, NullOrEmptyNameTakesTheCurrentLocale)
{
    const std::wstring current = CurrentLocale();
    ASSERT_FALSE(current.empty());
    UnitsFormatter byNull;
    UnitsFormatter byEmpty(L"");
    EXPECT_EQ(std::wstring(byNull.GetLocale()), current);
    EXPECT_EQ(std::wstring(byEmpty.GetLocale()), current);
}

TEST(FormatterLocale, LocaleNameStaysValidAndUnchanged)
{
    UnitsFormatter f(L"en-US");
    const wchar_t* name = f.GetLocale();
    EXPECT_EQ(std::wstring(name), L"en-US");
    UnitsFormatter copy(f);
    f.SetNumberDecimalPrecision(4);
    EXPECT_EQ(copy.GetLocale(), name);
}

TEST(FormatterDefaults, DefaultUnitIsStoredPerGroup)
{
    UnitsFormatter f(L"en-US");
    EXPECT_EQ(f.SetDefaultUnit(0x2FFF), eEFailed);
    EXPECT_EQ(f.SetDefaultUnit(0), eEFailed);
    EXPECT_EQ(f.GetDefaultUnit(kLengthGroup), kMeter);

    ASSERT_EQ(f.SetDefaultUnit(kFoot), eEOk);
    EXPECT_EQ(f.GetDefaultUnit(kLengthGroup), kFoot);
    // A symbol identifier names its unit; the variant is dropped.
    ASSERT_EQ(f.SetDefaultUnit(kMillimeter + kSymbol1), eEOk);
    EXPECT_EQ(f.GetDefaultUnit(kLengthGroup), kMillimeter);
    EXPECT_EQ(f.GetDefaultUnit(kAreaGroup), kAreaGroup | 1);
}

TEST(FormatterDefaults, DefaultUnitAnswersZeroWithoutAnAnswer)
{
    UnitsFormatter f(L"en-US");
    const struct {
        int id;
        int expected;
    } cases[] = {
        {kMeter, 0},                 // a unit, not a group
        {kMeter + kSymbol1, 0},      // a symbol
        {0, 0},                      // nothing
        {0xFF000, 0},                // a group the catalogue does not have
        {kLengthGroup, kMeter},      // the group's first unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.GetDefaultUnit(c.id), c.expected) << std::hex << c.id;
}

TEST(FormatterDefaults, DefaultSymbolIsStoredPerUnit)
{
    UnitsFormatter f(L"en-US");
    EXPECT_EQ(f.GetDefaultSymbol(kMeter), kMeter + kSymbol1);
    EXPECT_EQ(f.GetDefaultSymbol(kMeter + kSymbol1), 0);
    EXPECT_EQ(f.GetDefaultSymbol(kLengthGroup), 0);
    EXPECT_EQ(f.GetDefaultSymbol(0x2FFF), 0);

    EXPECT_EQ(f.SetDefaultSymbol(kMeter), eEFailed);
    EXPECT_EQ(f.SetDefaultSymbol(kMeter + 0x7F * kSymbol1), eEFailed);
    EXPECT_EQ(f.SetDefaultSymbol(kLengthGroup), eEFailed);

    const int millimeterSecond = kMillimeter + 2 * kSymbol1;
    ASSERT_EQ(f.SetDefaultSymbol(millimeterSecond), eEOk);
    EXPECT_EQ(f.GetDefaultSymbol(kMillimeter), millimeterSecond);
    // The entry is found by the exact key, so the symbol itself still has none.
    EXPECT_EQ(f.GetDefaultSymbol(millimeterSecond), 0);
}

TEST(FormatterDefaults, ResolveSymbolFollowsGroupThenUnitDefaults)
{
    UnitsFormatterImp f(L"en-US");
    EXPECT_EQ(f.ResolveSymbol(kLengthGroup), kMeter + kSymbol1);
    EXPECT_EQ(f.ResolveSymbol(kFoot), kFoot + kSymbol1);

    const int millimeterSecond = kMillimeter + 2 * kSymbol1;
    ASSERT_EQ(f.SetDefaultUnit(kMillimeter), eEOk);
    EXPECT_EQ(f.ResolveSymbol(kLengthGroup), kMillimeter + kSymbol1);
    ASSERT_EQ(f.SetDefaultSymbol(millimeterSecond), eEOk);
    EXPECT_EQ(f.ResolveSymbol(kLengthGroup), millimeterSecond);
    EXPECT_EQ(f.ResolveSymbol(kMillimeter), millimeterSecond);
    // A symbol identifier stays itself, default or not.
    EXPECT_EQ(f.ResolveSymbol(kMillimeter + kSymbol1), kMillimeter + kSymbol1);
    // Nothing is checked: an unknown unit still resolves to its variant 1.
    EXPECT_EQ(f.ResolveSymbol(0x2FFF), 0x2FFF + kSymbol1);
}
