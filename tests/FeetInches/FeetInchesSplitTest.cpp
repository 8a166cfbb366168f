// Splitting, fraction reduction, layouts and derived host patterns of the
// feet-and-inches symbol, independent of number writing.
#include "Symbols/PrimeDoublePrimeSymbol2.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace norvel::platform::core::units;

namespace {

struct SplitCase {
    double value;
    int precision;
    bool hasFeet;
    bool fraction;
    double factor;
    double major;
    double minor; // compared to 1e-6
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
        if (c.hasFeet) {
            EXPECT_EQ(c.major, s.major);
        }
        EXPECT_NEAR(c.minor, s.minor, 1e-6);
        EXPECT_EQ(c.negativeZero, (s.majorFlags & 2u) != 0);
        EXPECT_TRUE(s.majorFlags & 1u);
        if (c.fraction) {
            EXPECT_EQ(std::ldexp(1.0, c.precision), s.denominator);
        }
    }
}

TEST(FeetInchesSplit, ZeroIsRoundedDownwardButKeepsNoSign)
{
    const feetinches::Split s = feetinches::split(0.0, 4, true, true, 12);
    EXPECT_EQ(0.0, s.major);
    EXPECT_EQ(0u, s.majorFlags & 2u);
    const feetinches::Fraction f = feetinches::splitFraction(s.minor, s.denominator);
    EXPECT_EQ(0.0, f.numerator);
    EXPECT_TRUE(f.showWhole);
}

struct FractionCase {
    double minor;
    double denominator;
    double whole;
    double numerator;
    double reduced;
    bool showWhole;
};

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
        if (c.numerator != 0) {
            EXPECT_EQ(c.reduced, f.denominator);
        }
        EXPECT_EQ(c.showWhole, f.showWhole);
    }
}

TEST(FeetInchesSplit, NonFiniteValuesDoNotHang)
{
    const feetinches::Fraction f = feetinches::splitFraction(std::nan(""), 16);
    EXPECT_TRUE(std::isnan(f.numerator));
    const feetinches::Split s = feetinches::split(INFINITY, 4, true, true, 12);
    EXPECT_TRUE(std::isnan(s.minor));
}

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

struct TotalCase {
    int id;
    int layout;
    std::vector<double> values;
    bool ok;
    double total;
};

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
        double t = -999;
        EXPECT_EQ(c.ok, feetinches::total(c.id, c.layout, c.values, t));
        if (c.ok) {
            EXPECT_DOUBLE_EQ(c.total, t);
        } else {
            EXPECT_EQ(-999, t);
        }
    }
}

TEST(FeetInchesPatterns, FeetFirstAndInchesFirst)
{
    feetinches::Pattern p1, p2;
    // {0}' {1}" : texts "", "' ", "\""
    const feetinches::Pattern feetFirst{{L"", L"' ", L"\""}, {0, 1}};
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, feetFirst, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"", L"' ", L"/", L"\""}), p1.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L"' ", L" ", L"/", L"\""}), p2.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), p2.parts);

    // {1} in {0} ft without trailing text beyond " ft"
    const feetinches::Pattern inchesFirst{{L"", L" in ", L" ft"}, {1, 0}};
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, inchesFirst, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"", L"/", L" in ", L" ft"}), p1.texts);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L" ", L"/", L" in ", L" ft"}), p2.texts);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), p2.parts);

    // Ending with a placeholder: no trailing text is added.
    const feetinches::Pattern noTrail{{L"ft ", L" in "}, {0, 1}};
    ASSERT_TRUE(feetinches::deriveFractionPatterns(true, noTrail, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"ft ", L" in ", L"/"}), p1.texts);
    EXPECT_EQ(4u, p2.texts.size());
}

TEST(FeetInchesPatterns, InchesOnlyAndMalformedShapes)
{
    feetinches::Pattern p1, p2;
    ASSERT_TRUE(feetinches::deriveFractionPatterns(false, {{L"", L" in"}, {0}}, p1, p2));
    EXPECT_EQ((std::vector<std::wstring>{L"", L"/", L" in"}), p1.texts);
    EXPECT_EQ((std::vector<int>{0, 1}), p1.parts);
    EXPECT_EQ((std::vector<std::wstring>{L"", L" ", L"/", L" in"}), p2.texts);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), p2.parts);

    EXPECT_FALSE(feetinches::deriveFractionPatterns(true, {{L"", L""}, {0, 0}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(true, {{L""}, {0, 1}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(false, {{}, {0}}, p1, p2));
    EXPECT_FALSE(feetinches::deriveFractionPatterns(false, {{L""}, {0, 1}}, p1, p2));
}

} // namespace
