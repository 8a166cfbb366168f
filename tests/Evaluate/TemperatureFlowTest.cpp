// Temperatures on offset scales: absolute when alone after a number,
// intervals inside a compound unit.
#include "Units.h"

#include "Symbols/CustomSymbol.h"
#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace norvel::platform::core::units;
using namespace units_for_tests;
using tokens::Tok;

namespace {

// Rows of number, unit and operator tokens are evaluated with a temperature requested each time,
// and the base value shows whether the scale offset was applied. A second test sends the same kind
// of quantity through a custom symbol wrapped around the Celsius unit.
struct TemperatureCase {
    const char* text;
    std::vector<Tok> tokens;
    bool ok;
    double base = 0.0;
    DimensionTag tag = DimensionTag();
};

TEST(TemperatureFlow, AbsoluteOrInterval)
{
    Symbols& u = Shared();
    const DimensionTag rate(0, 0, -1, 0, 1);
    // Alone after a number the offset counts: 32 °F is (32 - 32) * 5/9 + 273.15 = 273.15. Inside a
    // compound only the scale counts: 9 °F/s is 9 * 5/9 = 5. A fraction before an offset unit is
    // refused, although one before inches is accepted.
    const std::vector<TemperatureCase> cases = {
        {"20 \u00B0C", {20, &u.degC}, true, 293.15, kTemperature},
        {"-40 \u00B0C", {-40, &u.degC}, true, 233.15, kTemperature},
        {"32 \u00B0F", {32, &u.degF}, true, 273.15, kTemperature},
        {"1/2 \u00B0C", {1, &u.slash, 2, &u.degC}, false},
        {"20 \u00B0C/s", {20, &u.degC, &u.slash, &u.s}, true, 20.0, rate},
        {"9 \u00B0F/s", {9, &u.degF, &u.slash, &u.s}, true, 5.0, rate},
        {"20 s\u00B7\u00B0C", {20, &u.s, &u.dot, &u.degC}, true, 20.0, DimensionTag(0, 0, 1, 0, 1)},
        {"\u00B0C", {&u.degC}, false},
        {"\u00B0C 20", {&u.degC, 20}, false},
        {"2 20 \u00B0C", {2, 20, &u.degC}, false},
        {"5 m \u00B0C", {5, &u.m, &u.degC}, false},
        {"20 \u00B0C \u00B0C", {20, &u.degC, &u.degC}, false},
    };
    for (const TemperatureCase& c : cases) {
        const tokens::Outcome out = tokens::EvaluateTokens(c.tokens, kTemperature);
        ASSERT_EQ(c.ok, out.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_NEAR(c.base, out.base, 1e-9) << c.text;
        EXPECT_EQ(c.tag, out.tag) << c.text << ": " << tokens::Describe(out.tag);
    }
}

TEST(TemperatureFlow, CustomStringReadsAnAbsoluteTemperature)
{
    Symbols& u = Shared();
    CustomSymbol* custom = CustomSymbol::Create(&u.degC, {L"", L" deg"}, {0}, 0);
    ASSERT_NE(nullptr, custom);
    const tokens::Outcome out = tokens::EvaluateTokens({20, custom}, kTemperature);
    EXPECT_TRUE(out.ok);
    EXPECT_NEAR(293.15, out.base, 1e-9);
    // Only EXPECT checks stand between the creation check and this delete, so it is reached even
    // when one of them fails.
    delete custom;
}

} // namespace
