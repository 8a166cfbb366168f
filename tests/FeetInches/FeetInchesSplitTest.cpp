// Splitting, fraction reduction, layouts and derived host patterns of the
// feet-and-inches symbol, independent of number writing.
#include "Symbols/PrimeDoublePrimeSymbol2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>

using namespace norvel::platform::core::units;

namespace {

// Inputs of one split call and the parts expected back. With fraction set, precision is a power of
// two, so 4 means sixteenths; factor is the number of minor units in one major unit, 12 or 60
// here.
struct SplitCase {
    double value;
    int precision;
    bool hasFeet;
    bool fraction;
    double factor;
    double major;
    double minor; // compared to 1e-6
    // Expected state of bit value 2 in majorFlags. It goes with every negative input below, so
    // -30.5 sets it although its major part is -2 and not zero.
    bool negativeZero;
};

TEST(FeetInchesSplit, CutsMajorAndMinorParts)
{
    const SplitCase cases[] = {
        {30.5, 2, true, false, 12, 2, 6.5, false},
        {90.25, 2, true, false, 60, 1, 30.25, false},
        // The sign rides on the major part; the minor part is a magnitude.
        {-6, 2, true, false, 12, 0, 6, true},
        {-30.5, 2, true, false, 12, -2, 6.5, true},
        // Without a fraction nothing carries: 11.9999 stays below a foot.
        {11.9999, 2, true, false, 12, 0, 11.9999, false},
        // With a fraction the rounding to 1/16 carries into the feet.
        {11.99, 4, true, true, 12, 1, 0.03125 - 0.01, false},
        // Inches only keep their sign.
        {-2.5, 4, false, true, 12, 0, -2.53125, true},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.value);
        const feetinches::Split s =
            feetinches::split(c.value, c.precision, c.hasFeet, c.fraction, c.factor);
        // The major part is compared only when the symbol has feet; for inches alone the value
        // stays whole in minor.
        if (c.hasFeet) {
            // 0.0 and -0.0 compare equal here, so for -6 this line can't see the lost sign. The
            // flag check below does that.
            EXPECT_EQ(c.major, s.major);
        }
        EXPECT_NEAR(c.minor, s.minor, 1e-6);
        EXPECT_EQ(c.negativeZero, (s.majorFlags & 2u) != 0);
        EXPECT_TRUE(s.majorFlags & 1u);
        if (c.fraction) {
            // Powers of two are exact in a double, so equality is the right test: precision 4 must
            // give exactly 16.
            EXPECT_EQ(std::ldexp(1.0, c.precision), s.denominator);
        }
    }
}

// Runs zero through both steps, split and then splitFraction. With no numerator left the whole
// part has to be shown, otherwise the inches would have no digit at all.
TEST(FeetInchesSplit, ZeroIsRoundedDownwardButKeepsNoSign)
{
    const feetinches::Split s = feetinches::split(0.0, 4, true, true, 12);
    EXPECT_EQ(0.0, s.major);
    EXPECT_EQ(0u, s.majorFlags & 2u);
    const feetinches::Fraction f = feetinches::splitFraction(s.minor, s.denominator);
    EXPECT_EQ(0.0, f.numerator);
    EXPECT_TRUE(f.showWhole);
}

// One splitFraction call. The minor inputs already contain the half unit that split adds, which is
// why 6 1/2 appears as 6.53125.
struct FractionCase {
    double minor;
    double denominator;
    double whole;
    double numerator;
    double reduced;
    // True in the rows where whole is not zero or the numerator is zero, so 1/2 stands alone but a
    // plain 0 is still written.
    bool showWhole;
};

// The fraction is cut, not rounded again: 0.53125 * 16 = 8.5 becomes 8, and 8/16 reduces to 1/2.
// For -0.28125 the product -4.5 becomes -4, giving -1/4, with the sign on the numerator because
// there is no whole part to carry it.
TEST(FeetInchesSplit, FractionsReduceAndShowTheSignOnce)
{
    const FractionCase cases[] = {
        {6.53125, 16, 6, 1, 2, true},     // 8/16 reduces to 1/2
        {6.21875, 16, 6, 3, 16, true},    // odd numerator keeps the full denominator
        {0.53125, 16, 0, 1, 2, false},    // below one inch: no whole part
        {-2.53125, 16, -2, 1, 2, true},   // sign on the whole part only
        {-0.28125, 16, 0, -1, 4, false},  // no whole part: the fraction is negative
        {7.03125, 16, 7, 0, 16, true},    // whole number
        {0.75, 1, 0, 0, 1, true},         // precision 0: only whole inches
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.minor);
        const feetinches::Fraction f = feetinches::splitFraction(c.minor, c.denominator);
        EXPECT_EQ(c.whole, f.whole);
        EXPECT_EQ(c.numerator, f.numerator);
        // A zero numerator means no fraction is written, so its denominator is left open; the 16
        // and 1 in those rows are not checked.
        if (c.numerator != 0) {
            EXPECT_EQ(c.reduced, f.denominator);
        }
        EXPECT_EQ(c.showWhole, f.showWhole);
    }
}

TEST(FeetInchesSplit, NonFiniteValuesDoNotHang)
{
    const feetinches::Fraction f = feetinches::splitFraction(std::nan(""), 16);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(f.numerator));
    const feetinches::Split s = feetinches::split(INFINITY, 4, true, true, 12);
    EXPECT_TRUE(std::isnan(s.minor));
}

// The double way's parts of a fraction symbol, as the integer way states
// them: magnitudes, the fraction reduced.
feetinches::WholeParts PartsOnDoubles(double value, int precision, bool hasFeet)
{
    const feetinches::Split s = feetinches::split(value, precision, hasFeet, true, 12);
    const feetinches::Fraction f = feetinches::splitFraction(s.minor, s.denominator);
    feetinches::WholeParts p;
    // The sign has to go before the cast, since converting a double of -1 or less to an unsigned
    // type is undefined. The sign can sit on major, whole or numerator, so all three are treated
    // alike.
    p.major = static_cast<std::uint64_t>(std::fabs(s.major));
    p.whole = static_cast<std::uint64_t>(std::fabs(f.whole));
    p.numerator = static_cast<std::uint64_t>(std::fabs(f.numerator));
    p.denominator = static_cast<std::uint64_t>(f.denominator);
    return p;
}

// Values of 2^52 units of the denominator or more are left to the declining
// test below.
void ExpectSameParts(double value, int precision, bool hasFeet)
{
    // The limit counts units, not inches. At precision 4 it skips values from 2^48 up, and at
    // precision 52 everything from 1 up, so the high precisions compare small values only.
    if (std::fabs(value) * std::ldexp(1.0, precision) >= 4503599627370496.0)
        return;
    feetinches::WholeParts onIntegers;
    // Below the limit a refusal counts as a failure; otherwise splitWhole could pass by declining
    // every value.
    if (!feetinches::splitWhole(value, precision, hasFeet, 12, onIntegers)) {
        ADD_FAILURE() << "declined " << value << " at precision " << precision;
        return;
    }
    const feetinches::WholeParts onDoubles = PartsOnDoubles(value, precision, hasFeet);
    // Only magnitudes are compared, so v and -v must give the same parts. The denominator matters
    // only beside a numerator that is not zero.
    const bool same = onIntegers.major == onDoubles.major && onIntegers.whole == onDoubles.whole
        && onIntegers.numerator == onDoubles.numerator
        && (onIntegers.numerator == 0 || onIntegers.denominator == onDoubles.denominator);
    // Seventeen significant digits identify a double uniquely, which is needed to tell a failing
    // value from its direct neighbours.
    EXPECT_TRUE(same) << std::setprecision(17) << value << " precision " << precision
                      << (hasFeet ? " feet" : " inches") << ": integers " << onIntegers.major << "' "
                      << onIntegers.whole << " " << onIntegers.numerator << "/" << onIntegers.denominator
                      << ", doubles " << onDoubles.major << "' " << onDoubles.whole << " "
                      << onDoubles.numerator << "/" << onDoubles.denominator;
}

TEST(FeetInchesSplit, IntegerWayGivesTheDoubleWaysParts)
{
    // Values around every rounding edge of the small precisions, at the
    // foot boundary and far up the scale, of both signs.
    std::mt19937_64 random(20261224);
    // A mantissa in [1, 2) scaled by a random power of two spreads the values evenly over the
    // magnitudes, from 2^-30 to just under 2^51. A plain uniform draw over that range would hardly
    // ever produce a small value.
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-30, 50);
    for (int precision : {0, 1, 2, 3, 4, 5, 6, 8, 10, 16, 30, 52}) {
        SCOPED_TRACE(precision);
        // The smallest fraction at this precision, for instance 1/16 at precision 4.
        const double unit = std::ldexp(1.0, -precision);
        for (bool hasFeet : {true, false}) {
            for (double edge : {0.0, 1.0, 11.0, 12.0, 23.0, 24.0, 30.5, 1e6, 3e12}) {
                // Half steps land on the rounding ties. At precision 4, 12 - 0.5/16 = 11.96875
                // lies midway between 11 15/16 and a full foot.
                for (double step : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                    const double near = edge + step * unit;
                    // The adjacent doubles fall on either side of the tie, where a single bit
                    // decides whether the inches carry into the feet.
                    for (double v : {near, std::nextafter(near, -INFINITY), std::nextafter(near, INFINITY)}) {
                        ExpectSameParts(v, precision, hasFeet);
                        ExpectSameParts(-v, precision, hasFeet);
                    }
                }
            }
            for (int k = 0; k < 20000; ++k) {
                const double v = std::ldexp(mantissa(random), exponent(random));
                ExpectSameParts(v, precision, hasFeet);
                ExpectSameParts(-v, precision, hasFeet);
            }
        }
    }
}

// Precision must lie in 0 to 52, the value must be finite, and the scaled value must stay below
// 2^53, the point from which a double no longer holds every integer.
TEST(FeetInchesSplit, IntegerWayDeclinesWhatItCannotPromise)
{
    const struct {
        double value;
        int precision;
    } declined[] = {
        {30.5, -1}, {30.5, 53}, {NAN, 4}, {INFINITY, 4}, {-INFINITY, 4},
        {9007199254740992.0 / 16, 4}, // 2^53 sixteenths
        {1e300, 0},
    };
    for (const auto& c : declined) {
        SCOPED_TRACE(testing::Message() << c.value << " precision " << c.precision);
        feetinches::WholeParts parts;
        EXPECT_FALSE(feetinches::splitWhole(c.value, c.precision, true, 12, parts));
    }
    feetinches::WholeParts parts;
    // The same scale just inside the limit: 2^53 - 2 sixteenths must still be accepted, so the
    // bound can't be tightened unnoticed.
    EXPECT_TRUE(feetinches::splitWhole(9007199254740990.0 / 16, 4, true, 12, parts));
}

// The index counts from 0, so a layout takes one number more than it says: feet, whole, numerator
// and denominator end at 3. A layout the symbol lacks gives -1, as do layout numbers outside 0 to
// 2.
TEST(FeetInchesLayouts, LastPartIndexPerSymbolAndLayout)
{
    struct Row {
        int id;
        int l0, l1, l2;
    } rows[] = {
        {0x502016, 1, -1, -1}, {0x602016, 1, -1, -1}, {0x52C001, 1, -1, -1},
        {0x702016, 1, 2, 3},   {0x802016, 1, 2, 3},   {0x902016, 0, 1, 2},
        {0xA02016, 0, 1, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(r.l0, feetinches::lastPartIndex(r.id, 0));
        EXPECT_EQ(r.l1, feetinches::lastPartIndex(r.id, 1));
        EXPECT_EQ(r.l2, feetinches::lastPartIndex(r.id, 2));
        EXPECT_EQ(-1, feetinches::lastPartIndex(r.id, 3));
        EXPECT_EQ(-1, feetinches::lastPartIndex(r.id, -1));
    }
}

// One total call. The values stand in layout order, and total is ignored when ok is false.
struct TotalCase {
    int id;
    int layout;
    std::vector<double> values;
    bool ok;
    double total;
};

// The first number alone decides the sign of the sum and the others count as magnitudes: {-2, 6,
// 1, 2} gives -(24 + 6 + 1/2) = -30.5, while {2, -6} still gives 30.
TEST(FeetInchesLayouts, TotalsPerLayout)
{
    const TotalCase cases[] = {
        {0x502016, 0, {2, 6}, true, 30},
        {0x502016, 0, {-2, 6}, true, -30},
        {0x502016, 0, {2, -6}, true, 30},
        {0x52C001, 0, {1, 30}, true, 90},
        {0x702016, 0, {2, 6}, true, 30},
        {0x702016, 1, {2, 1, 2}, true, 24.5},
        {0x702016, 1, {-2, 1, 2}, true, -24.5},
        {0x702016, 2, {2, 0, 1, 2}, true, 24.5},
        {0x802016, 2, {-2, 6, 1, 2}, true, -30.5},
        {0x902016, 0, {3.25}, true, 3.25},
        {0x902016, 1, {3, 4}, true, 0.75},
        {0x902016, 1, {-3, 4}, true, -0.75},
        {0xA02016, 2, {-2, 1, 2}, true, -2.5},
        {0x902016, 2, {2, -1, 2}, true, 2.5},
        // Zero denominators, unsupported layouts, too few numbers.
        {0x702016, 1, {2, 1, 0}, false, 0},
        {0x702016, 2, {2, 1, 1, 0}, false, 0},
        {0x902016, 1, {1, 0}, false, 0},
        {0x902016, 2, {1, 1, 0}, false, 0},
        {0x502016, 1, {1, 1, 2}, false, 0},
        {0x702016, 3, {1, 1, 1, 1, 1}, false, 0},
        {0x702016, 2, {1, 1, 2}, false, 0},
        {0x902016, 0, {}, false, 0},
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << " layout " << c.layout);
        // A marker no row expects, so the failing rows can prove that total leaves its output
        // untouched.
        double t = -999;
        EXPECT_EQ(c.ok, feetinches::total(c.id, c.layout, c.values, t));
        if (c.ok) {
            EXPECT_DOUBLE_EQ(c.total, t);
        } else {
            EXPECT_EQ(-999, t);
        }
    }
}

// texts[i] stands before parts[i], and one more text may trail. The inches placeholder grows into
// numerator/denominator in p1 and into whole, numerator/denominator in p2, as in 2' 1/2" and 2' 6
// 1/2". The text around the inches stays outside the new group.
TEST(FeetInchesPatterns, FeetFirstAndInchesFirst)
{
    feetinches::Pattern p1, p2;
    // {0}' {1}" : texts "", "' ", "\""
    const feetinches::Pattern feetFirst{{L"", L"' ", L"\""}, {0, 1}};
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, feetFirst, p1, p2));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<std::wstring>{L"", L"' ", L"/", L"\""}), p1.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L"' ", L" ", L"/", L"\""}), p2.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), p2.parts);

    // {1} in {0} ft without trailing text beyond " ft"
    const feetinches::Pattern inchesFirst{{L"", L" in ", L" ft"}, {1, 0}};
    // p1 and p2 still hold the previous result, so the derivation has to replace their contents
    // and not append to them.
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, inchesFirst, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"", L"/", L" in ", L" ft"}), p1.texts);
    // Feet keep number 0 wherever they stand; the numbers name the value to insert, not its
    // position in the text.
    EXPECT_EQ((std::vector<int>{1, 2, 0}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L" ", L"/", L" in ", L" ft"}), p2.texts);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), p2.parts);

    // Ending with a placeholder: no trailing text is added.
    const feetinches::Pattern noTrail{{L"ft ", L" in "}, {0, 1}};
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, noTrail, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"ft ", L" in ", L"/"}), p1.texts);
    // Four texts for four parts: the last part, the denominator, ends the pattern.
    EXPECT_EQ(4u, p2.texts.size());
}

// Without feet the numbering starts at the inches, so the numerator is 0 in p1 and the whole part
// is 0 in p2.
TEST(FeetInchesPatterns, InchesOnlyAndMalformedShapes)
{
    feetinches::Pattern p1, p2;
    ASSERT_TRUE(feetinches::deriveFractionPatterns(false, {{L"", L" in"}, {0}}, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"", L"/", L" in"}), p1.texts);
    EXPECT_EQ((std::vector<int>{0, 1}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L" ", L"/", L" in"}), p2.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), p2.parts);

    // Refused in turn: feet named twice and inches missing, fewer texts than parts, no text at
    // all, and two parts for a symbol that has only inches.
    EXPECT_FALSE(feetinches::deriveFractionPatterns(true, {{L"", L""}, {0, 0}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(true, {{L""}, {0, 1}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(false, {{}, {0}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(false, {{L""}, {0, 1}}, p1, p2));
}

} // namespace
