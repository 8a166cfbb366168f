// Operators among the spaces and dashes that typed text holds, tokenized
// as the reader does (a space is a token too): separators vanish or become
// multiplications in the first pass, and the operators see what is left.
#include "Parser/SeparatorSymbols.h"
#include "Units.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace norvel::platform::core::units;
using namespace units_for_tests;
using tokens::Tok;

namespace {

// Rows hold spaces and dashes as tokens of their own, next to numbers, units and operators, and go
// through tokens::EvaluateTokens one after another. The separator objects are created once and
// shared by the rows, as are the unit symbols from Shared(). Refused rows are checked for refusal
// alone.
struct SpacedCase {
    const char* text;
    std::vector<Tok> tokens;
    DimensionTag requested;
    bool ok;
    double base = 0.0;
    DimensionTag tag = DimensionTag();
};

TEST(SpacedFlow, SeparatorsAroundOperators)
{
    Symbols& u = Shared();
    static SpaceSymbol space;
    static DashSymbol dash;
    IParseSymbol* sp = &space;
    const DimensionTag speed(1, 0, -1);
    const DimensionTag force(1, 1, -2);
    // A separator between two units multiplies them: in "5 kg m/s^2" the inner space joins kg and
    // m, giving the dimension of a force. A trailing space vanishes, but a trailing dash still
    // needs a right-hand side, so "5 m-" is refused. Spacing does not change how temperatures are
    // read either: 20 °C alone is 293.15, while 20 °C/s stays 20.
    const std::vector<SpacedCase> cases = {
        {"12.5 m/s", {12.5, sp, &u.m, &u.slash, &u.s}, kLength, true, 12.5, speed},
        {" 5 m", {sp, 5, sp, &u.m}, kLength, true, 5, kLength},
        {"5 m ", {5, sp, &u.m, sp}, kLength, true, 5, kLength},
        {"5 m / s", {5, sp, &u.m, sp, &u.slash, sp, &u.s}, kLength, true, 5, speed},
        {"5 kg m/s^2", {5, sp, &u.kg, sp, &u.m, &u.slash, &u.s, &u.caret, 2}, kLength, true, 5,
         force},
        {"5 kg-m/s\u00B2", {5, sp, &u.kg, &dash, &u.m, &u.slash, &u.s, &u.sq}, kLength, true, 5,
         force},
        {"5 kg/(m s)", {5, sp, &u.kg, &u.slash, &u.lp, &u.m, sp, &u.s, &u.rp}, kLength, true, 5,
         DimensionTag(-1, 1, -1)},
        {"20 \u00B0C/s", {20, sp, &u.degC, &u.slash, &u.s}, kTemperature, true, 20,
         DimensionTag(0, 0, -1, 0, 1)},
        {"20 \u00B0C", {20, sp, &u.degC}, kTemperature, true, 293.15, kTemperature},
        {"5 m 3 cm", {5, sp, &u.m, sp, 3, sp, &u.cm}, kLength, false},
        {"5 m-", {5, sp, &u.m, &dash}, kLength, false},
    };
    for (const SpacedCase& c : cases) {
        const tokens::Outcome out = tokens::EvaluateTokens(c.tokens, c.requested);
        ASSERT_EQ(c.ok, out.ok) << c.text;
        if (!c.ok)
            continue;
        // An absolute tolerance is enough, as the largest expected value is 293.15.
        EXPECT_NEAR(c.base, out.base, 1e-9) << c.text;
        EXPECT_EQ(c.tag, out.tag) << c.text << ": " << tokens::Describe(out.tag);
    }
}

} // namespace
