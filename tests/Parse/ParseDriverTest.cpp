// The reading driver behind the exported Parse: the requested dimension and
// group, the lone-number retry and its distinct failure code, the power
// binding of the tokenizer, and malformed input that must neither crash nor
// succeed by accident.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Parser/Tokenizer.h"
#include "Units/NvUnitsDisplayNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace norvel::platform::core::units;

namespace {

const DimensionTag kLength(1, 0, 0);
const DimensionTag kNoSuchDimension(9, 9, 9);

TEST(ParseDriver, LoneNumberWithoutADefaultSymbolIsItsOwnFailure)
{
    UnitsFormatterImp formatter(L"en-US");
    double base = 42.0;
    // No group has this dimension, so there is no default symbol to read
    // the number in: 1, not the 2 of text that does not parse.
    EXPECT_EQ(formatter.Parse(L"12", base, kNoSuchDimension, 0), eEFailed);
    EXPECT_EQ(formatter.Parse(L"12 m", base, kNoSuchDimension, 0), eEParseFailed);
    EXPECT_EQ(formatter.Parse(L"12 #", base, kNoSuchDimension, 0), eEParseFailed);
    EXPECT_EQ(base, 42.0);

    // With a group the default symbol is that group's, whatever the tag says
    // otherwise; without one the group comes from the tag.
    ASSERT_EQ(formatter.SetDefaultUnit(0x2017), eEOk);
    EXPECT_EQ(formatter.Parse(L"12", base, kLength, 0x2000), eEOk);
    EXPECT_DOUBLE_EQ(base, 12 * 0.3048);
    base = 0;
    EXPECT_EQ(formatter.Parse(L"12", base, kLength, 0), eEOk);
    EXPECT_DOUBLE_EQ(base, 12 * 0.3048);
    // The public overload folds every failure into 2.
    double value = 7.0;
    EXPECT_EQ(formatter.Parse(L"12", value, 0x7FFFF), eEParseFailed);
    EXPECT_EQ(value, 7.0);
}

TEST(ParseDriver, PowerAfterACompoundTextBindsToItsLastUnit)
{
    UnitsFormatterImp formatter(L"en-US");
    SymbolTable& table = SymbolTable::Instance();
    ASSERT_NE(formatter.GetDisplayNames(), nullptr);
    table.EnsureLocale(formatter.GetDisplayNames()->GetLocale(), *formatter.GetDisplayNames());

    struct Case
    {
        const wchar_t* text;
        int length;  // of the match
    };
    const Case cases[] = {
        {L"m/s^2", 1},       // m, then / s ^2
        {L"m/s\u00B2", 4},   // a registered text of its own
        {L"m/s\u00B3", 1},
        {L"m/s", 3},         // nothing follows: the compound text stays
        {L"m/s ^2", 3},      // only a power right after the text
        {L"m/s/s", 3},
        {L"km/h^2", 2},
        {L"m^2", 1},
    };
    for (const Case& c : cases) {
        const std::wstring t(c.text);
        SCOPED_TRACE(std::string(t.begin(), t.end()));
        int length = -1;
        EXPECT_NE(MatchParseSymbol(table, c.text, length), nullptr);
        EXPECT_EQ(length, c.length);
    }
    // After backing off, the rest reads as division and power.
    int length = 0;
    EXPECT_NE(SymbolCast<DivisionSymbol>(MatchParseSymbol(table, L"/s^2", length)), nullptr);
    EXPECT_NE(SymbolCast<CaretSymbol>(MatchParseSymbol(table, L"^2", length)), nullptr);
}

TEST(ParseDriver, MalformedInputFailsCleanly)
{
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetPositiveSign(L"+");
    const wchar_t pool[] = L"0123456789.,-+eE /^()\u00B2\u00B3\u00B7\u00B0'\"\u2032\u2033NESWdgmskft#\uFF08\uFF09";
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof pool / sizeof pool[0]) - 2);
    std::uniform_int_distribution<int> size(1, 14);
    const int units[] = {0x2001, 0x8002, 0x2C001, 0x30001, 0x2A002, 0x1001};
    int succeeded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::wstring text(static_cast<std::size_t>(size(rng)), L' ');
        for (auto& c : text)
            c = pool[pick(rng)];
        double value = -1.0;
        const ErrorCode code = formatter.Parse(text.c_str(), value, units[i % 6]);
        ASSERT_TRUE(code == eEOk || code == eEParseFailed) << i;
        if (code == eEOk) {
            ++succeeded;
            ASSERT_TRUE(std::isfinite(value)) << i;
        } else {
            ASSERT_EQ(value, -1.0) << i;
        }
    }
    EXPECT_GT(succeeded, 0) << "the pool should give some readable quantities";

    // Elements beyond the BMP, lone surrogates and very long texts.
    const wchar_t beyond[] = {L'5', L' ', static_cast<wchar_t>(0x1D11E), 0};
    const wchar_t surrogate[] = {L'5', static_cast<wchar_t>(0xD800), 0};
    const wchar_t negative[] = {L'5', static_cast<wchar_t>(-5), 0};
    double value = 3.0;
    EXPECT_EQ(formatter.Parse(beyond, value, 0x2001), eEParseFailed);
    EXPECT_EQ(formatter.Parse(surrogate, value, 0x2001), eEParseFailed);
    EXPECT_EQ(formatter.Parse(negative, value, 0x2001), eEParseFailed);
    const std::wstring nested = L"5 " + std::wstring(5000, L'(') + L"m" + std::wstring(5000, L')');
    EXPECT_EQ(formatter.Parse(nested.c_str(), value, 0x2001), eEParseFailed);
    const std::wstring longProduct = L"5 m" + std::wstring(3000, L'/') ;
    EXPECT_EQ(formatter.Parse(longProduct.c_str(), value, 0x2001), eEParseFailed);
    EXPECT_EQ(value, 3.0);
}

} // namespace
