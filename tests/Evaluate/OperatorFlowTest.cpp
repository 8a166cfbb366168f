// Token flows of numbers, unit operands and operators through the two
// evaluation passes: precedence, look-ahead, parentheses, powers and mixed
// numbers.
#include "Units.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;
using namespace units_for_tests;
using tokens::Num;
using tokens::Tok;

namespace {

// Each row pairs a readable text with a token list built by hand, so no tokenizer runs and the
// text serves only to name a failing row. ExpectFlow hands the tokens and the requested dimension
// to tokens::EvaluateTokens and compares success, base value and dimension. The tests share one
// set of symbol objects from Shared(), so a symbol that kept state between evaluations would
// disturb later rows. Two tests build their lists in code, to reach extreme nesting and huge
// powers, and the last one pins the operator constants that the precedence rows rely on.
struct FlowCase {
    const char* text; // how a user would have typed it
    std::vector<Tok> tokens;
    DimensionTag requested;
    // When this is false, base and tag are not compared, so refused rows leave them at their
    // defaults.
    bool ok;
    double base = 0.0;
    DimensionTag tag = DimensionTag();
};

// A failed ASSERT returns from this helper only, so the loop in the calling test still goes on to
// the next row.
void ExpectFlow(const FlowCase& c)
{
    const tokens::Outcome out = tokens::EvaluateTokens(c.tokens, c.requested);
    ASSERT_EQ(c.ok, out.ok) << c.text;
    if (!c.ok)
        return;
    // The tolerance is relative above 1 and absolute below it. For 500 it is 5e-10, while for 5e-6
    // it stays at 1e-12 instead of shrinking with the value.
    EXPECT_NEAR(c.base, out.base, 1e-12 * std::max(1.0, std::fabs(c.base))) << c.text;
    EXPECT_EQ(c.tag, out.tag) << c.text << ": " << tokens::Describe(out.tag);
}

TEST(OperatorFlow, QuantitiesAndPrecedence)
{
    Symbols& u = Shared();
    const DimensionTag accel(1, 0, -2);
    // The expected dimension often differs from the requested one: "12.5 m/s" succeeds as a speed
    // although a length is asked for. Powers bind before division, so "5 m/s^2" divides by s
    // squared; working strictly from left to right would square m/s instead. Prefixes are raised
    // along with the unit: 5 cm^3 is 5 * 0.01^3 = 5e-6, and 5 cm^-1 is 5 / 0.01 = 500.
    const std::vector<FlowCase> cases = {
        {"5 m", {5, &u.m}, kLength, true, 5, kLength},
        {"12.5 m/s", {12.5, &u.m, &u.slash, &u.s}, kLength, true, 12.5, DimensionTag(1, 0, -1)},
        {"5 m/s/s", {5, &u.m, &u.slash, &u.s, &u.slash, &u.s}, kLength, true, 5, accel},
        {"5 m/s\u00B2", {5, &u.m, &u.slash, &u.s, &u.sq}, kLength, true, 5, accel},
        {"5 m/(s\u00B7s)", {5, &u.m, &u.slash, &u.lp, &u.s, &u.dot, &u.s, &u.rp}, kLength, true, 5,
         accel},
        {"5 m/s^2", {5, &u.m, &u.slash, &u.s, &u.caret, 2}, kLength, true, 5, accel},
        {"5 (m/s)/s", {5, &u.lp, &u.m, &u.slash, &u.s, &u.rp, &u.slash, &u.s}, kLength, true, 5,
         accel},
        {"5 m/((s))", {5, &u.m, &u.slash, &u.lp, &u.lp, &u.s, &u.rp, &u.rp}, kLength, true, 5,
         DimensionTag(1, 0, -1)},
        {"5 kg/(m\u00B7s)", {5, &u.kg, &u.slash, &u.lp, &u.m, &u.dot, &u.s, &u.rp}, kLength, true,
         5, DimensionTag(-1, 1, -1)},
        {"5 kg\u00B7m^2", {5, &u.kg, &u.dot, &u.m, &u.caret, 2}, kLength, true, 5,
         DimensionTag(2, 1, 0)},
        {"2 m^2\u00B7s", {2, &u.m, &u.caret, 2, &u.dot, &u.s}, kLength, true, 2,
         DimensionTag(2, 0, 1)},
        {"5 m\u00B7s", {5, &u.m, &u.dot, &u.s}, kLength, true, 5, DimensionTag(1, 0, 1)},
        {"5 cm\u00B3", {5, &u.cm, &u.cube}, kLength, true, 5e-6, DimensionTag(3, 0, 0)},
        {"5 cm^3", {5, &u.cm, &u.caret, 3}, kLength, true, 5e-6, DimensionTag(3, 0, 0)},
        {"5 cm/s", {5, &u.cm, &u.slash, &u.s}, kLength, true, 0.05, DimensionTag(1, 0, -1)},
        // A negative power is the reciprocal.
        {"5 m^-2", {5, &u.m, &u.caret, -2}, kLength, true, 5, DimensionTag(-2, 0, 0)},
        {"5 m s^-2", {5, &u.m, &u.dot, &u.s, &u.caret, -2}, kLength, true, 5, accel},
        {"5 cm^-1", {5, &u.cm, &u.caret, -1}, kLength, true, 500, DimensionTag(-1, 0, 0)},
    };
    for (const FlowCase& c : cases)
        ExpectFlow(c);
}

TEST(OperatorFlow, MixedNumbers)
{
    Symbols& u = Shared();
    // The sign of the whole number covers the fraction too: -1 3/4 in is -(1 + 0.75) * 0.0254 =
    // -0.04445. A minus inside the mixed number, a negative or zero denominator, and a second
    // whole number are refused.
    const std::vector<FlowCase> cases = {
        // A bare fraction is taken in the base unit of the requested dimension.
        {"3/4", {3, &u.slash, 4}, kLength, true, 0.75, kLength},
        {"3/4 (time)", {3, &u.slash, 4}, kTime, true, 0.75, kTime},
        {"1 1/2", {1, 1, &u.slash, 2}, kMass, true, 1.5, kMass},
        {"3/4 in", {3, &u.slash, 4, &u.in}, kLength, true, 0.75 * kInch, kLength},
        {"-1 3/4 in", {-1, 3, &u.slash, 4, &u.in}, kLength, true, -1.75 * kInch, kLength},
        {"2 1/2 kg", {2, 1, &u.slash, 2, &u.kg}, kMass, true, 2.5, kMass},
        {"-3/4 in", {-3, &u.slash, 4, &u.in}, kLength, true, -0.75 * kInch, kLength},
        {"1 -3/4 in", {1, -3, &u.slash, 4, &u.in}, kLength, false},
        {"3/0 in", {3, &u.slash, 0, &u.in}, kLength, false},
        {"3/-4 in", {3, &u.slash, -4, &u.in}, kLength, false},
        {"3/0", {3, &u.slash, 0}, kLength, false},
        {"1 2 3/4", {1, 2, 3, &u.slash, 4}, kLength, false},
        {"m 3/4", {&u.m, 3, &u.slash, 4}, kLength, false},
        {"2 5 m", {2, 5, &u.m}, kLength, false},
    };
    for (const FlowCase& c : cases)
        ExpectFlow(c);
}

TEST(OperatorFlow, Refusals)
{
    Symbols& u = Shared();
    // An exponent has to be written as an integer. "2.0" equals 2, yet it is refused because its
    // format flags record a decimal separator, so the flags given to Num matter here and not just
    // the value. Zero exponents, empty parentheses and unbalanced parentheses fail as well.
    const std::vector<FlowCase> cases = {
        {"m", {&u.m}, kLength, false},
        {"5", {5}, kLength, false},
        {"5 m 3 cm", {5, &u.m, 3, &u.cm}, kLength, false},
        {"5 m^2.0", {5, &u.m, &u.caret, Num(2.0, eNSIntegerDigits | eNSDecimalSeparator)},
         kLength, false},
        {"5 m^0", {5, &u.m, &u.caret, 0}, kLength, false},
        {"5 m^s", {5, &u.m, &u.caret, &u.s}, kLength, false},
        {"5 m^", {5, &u.m, &u.caret}, kLength, false},
        {"5 m^1000000000", {5, &u.m, &u.caret, 1e9}, kLength, false},
        {"5\u00B2", {5, &u.sq}, kLength, false},
        {"\u00B2", {&u.sq}, kLength, false},
        {"5 m\u00B7/s", {5, &u.m, &u.dot, &u.slash, &u.s}, kLength, false},
        {"5 m\u00B7", {5, &u.m, &u.dot}, kLength, false},
        {"/s", {&u.slash, &u.s}, kLength, false},
        {"5 /", {5, &u.slash}, kLength, false},
        {"5 m/5", {5, &u.m, &u.slash, 5}, kLength, false},
        {"(5 m", {&u.lp, 5, &u.m}, kLength, false},
        {"5 m)", {5, &u.m, &u.rp}, kLength, false},
        {"5 (m", {5, &u.lp, &u.m}, kLength, false},
        {"5 m/()", {5, &u.m, &u.slash, &u.lp, &u.rp}, kLength, false},
        {"5 ()", {5, &u.lp, &u.rp}, kLength, false},
        {"()", {&u.lp, &u.rp}, kLength, false},
        {")(", {&u.rp, &u.lp}, kLength, false},
        {"(", {&u.lp}, kLength, false},
        {"5 ??", {5, &u.unknown}, kLength, false},
        {"5 m/??", {5, &u.m, &u.slash, &u.unknown}, kLength, false},
    };
    for (const FlowCase& c : cases)
        ExpectFlow(c);
}

TEST(OperatorFlow, ResultMustStandAlone)
{
    // A result that later tokens cannot join: "2 45\u00B0" in spirit.
    Symbols& u = Shared();
    // A finished result passes through unchanged when it is the whole list, giving 3.0 as a
    // length. It does not act as an operand: dividing it by s is refused, and so is a number on
    // either side.
    const std::vector<FlowCase> cases = {
        {"2 <result>", {2, tokens::Owned(new ResultSymbol(GenericConverter(3.0, kLength)))},
         kLength, false},
        {"<result> 2", {tokens::Owned(new ResultSymbol(GenericConverter(3.0, kLength))), 2},
         kLength, false},
        {"<result>", {tokens::Owned(new ResultSymbol(GenericConverter(3.0, kLength)))}, kLength,
         true, 3.0, kLength},
        {"<result>/s", {tokens::Owned(new ResultSymbol(GenericConverter(3.0, kLength))), &u.slash,
                        &u.s},
         kLength, false},
    };
    for (const FlowCase& c : cases)
        ExpectFlow(c);
}

TEST(OperatorFlow, NestingIsBoundedNotFatal)
{
    Symbols& u = Shared();
    // Builds 5 m/((...s...)) with depth parentheses on each side of s. A depth of 20 gives 3 + 20
    // + 1 + 20 = 44 tokens.
    auto nested = [&u](int depth) {
        std::vector<Tok> t = {5, &u.m, &u.slash};
        for (int k = 0; k < depth; ++k)
            t.push_back(&u.lp);
        t.push_back(&u.s);
        for (int k = 0; k < depth; ++k)
            t.push_back(&u.rp);
        return t;
    };
    // The limit has to lie between the two depths tried here. At 20 the extra parentheses must
    // change nothing, so the dimension is that of plain 5 m/s.
    tokens::Outcome shallow = tokens::EvaluateTokens(nested(20), kLength);
    EXPECT_TRUE(shallow.ok);
    EXPECT_EQ(DimensionTag(1, 0, -1), shallow.tag);
    // Far deeper than anyone types: refused instead of exhausting the stack.
    EXPECT_FALSE(tokens::EvaluateTokens(nested(20000), kLength).ok);
}

TEST(OperatorFlow, PowersOfHugeDimensionsAreRefused)
{
    // (m^1000)^1000)^1000 would overflow the dimension exponents.
    Symbols& u = Shared();
    // Nested powers multiply, so the exponent of m would grow from 1000 to 10^6, 10^9 and 10^12 if
    // no step refused it.
    const std::vector<Tok> t = {5,        &u.lp,    &u.lp, &u.lp,    &u.m,  &u.caret, 1000,
                                &u.rp,    &u.caret, 1000,  &u.rp,    &u.caret, 1000, &u.rp,
                                &u.caret, 1000};
    EXPECT_FALSE(tokens::EvaluateTokens(t, kLength).ok);
    // The same shape with small exponents must still work: 10 * 10 gives m^100, which shows that
    // the refusal above comes from size and not from nesting.
    const std::vector<Tok> fine = {5, &u.lp, &u.m, &u.caret, 10, &u.rp, &u.caret, 10};
    tokens::Outcome out = tokens::EvaluateTokens(fine, kLength);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(DimensionTag(100, 0, 0), out.tag);
}

TEST(OperatorFlow, OperatorConstants)
{
    Symbols& u = Shared();
    struct Row {
        const OperatorSymbol* op;
        int precedence;
        int kind;
    };
    // The order of these values matters more than their size. Powers at 20 bind before division
    // and multiplication at 10, and those two are equal so that a chain such as m/s/s runs from
    // left to right. The left parenthesis has the highest value and the right one the lowest.
    const Row rows[] = {{&u.slash, 10, 1}, {&u.dot, 10, 1}, {&u.caret, 20, 2}, {&u.sq, 20, 2},
                        {&u.cube, 20, 2},  {&u.lp, 50, 3},  {&u.rp, 0, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.precedence, r.op->GetPrecedence());
        EXPECT_EQ(r.kind, r.op->GetKind());
    }
}

} // namespace
