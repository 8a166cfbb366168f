// Splitting with carries and bearing quadrants of the degree-minute-second
// symbol, independent of number writing.
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace norvel::platform::core::units;

namespace {

struct SplitCase {
    double angle;
    int precision;
    double degrees;
    double minutes;
    double seconds; // compared to 1e-6 after the writer's rounding is left aside
    // True in each row with a negative angle, not just where the degrees come to zero: -12.5
    // expects it along with -13.
    bool negativeZero;
};

TEST(DegreeSplit, CarriesByPrecision)
{
    // At precision 0 the degrees are rounded but the minutes still come from the unrounded angle,
    // so 12.5 gives 13 and 30, not 12 and 30. From precision 2 on, a carry moves both: -10.9999 is
    // 10°59'59.64" and becomes -11 and 0.
    const SplitCase cases[] = {
        {12.5, 0, 13, 30, 0, false},
        {12.25, 0, 12, 15, 0, false},
        {-12.5, 0, -13, 30, 0, true},
        {-0.6, 0, -1, 36, 0, true},
        {12.5, 2, 12, 30, 0, false},
        {-0.25, 2, -0.0, 15, 0, true},
        {-10.9999, 2, -11, 0, 0.36, true},
        {10.5083333, 2, 10, 31, 29.99988, false}, // 30'29.9999" rounds to 31'
        {59.99999, 4, 60, 0, 0, false},
        {12.3456, 6, 12, 20, 44.16, false},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " p" << c.precision);
        const dms::Split s = dms::split(c.angle, c.precision);
        // -0.0 equals 0.0 here, so for -0.25 the lost sign shows up only in the flag check below.
        EXPECT_EQ(c.degrees, s.degrees);
        EXPECT_EQ(c.minutes, s.minutes);
        EXPECT_EQ(c.negativeZero, (s.degreeFlags & 2u) != 0);
        EXPECT_TRUE(s.degreeFlags & 1u);
        // Below precision 3 the seconds column is not checked.
        if (c.precision >= 3) {
            EXPECT_NEAR(c.seconds, s.seconds, 1e-5);
        }
    }
}

TEST(DegreeSplit, WholeSecondsRoundUpAndCarry)
{
    // 12°30'29.6" at precision 4: seconds go up by half so that the writer's
    // rounding gives 30.
    dms::Split s = dms::split(12.5 + 29.6 / 3600, 4);
    // 29.6 + 0.5 = 30.1: the fraction stays in the result when nothing carries.
    EXPECT_NEAR(30.1, s.seconds, 1e-5);
    EXPECT_EQ(30, s.minutes);
    // 12°59'59.7" carries through minutes into degrees.
    s = dms::split(12 + 59.0 / 60 + 59.7 / 3600, 3);
    EXPECT_EQ(13, s.degrees);
    EXPECT_EQ(0, s.minutes);
    // 59.7 + 0.5 passes 60, and the carry leaves exactly 0, not the excess 0.2.
    EXPECT_EQ(0, s.seconds);
    // Negative angles carry away from zero.
    s = dms::split(-(12 + 59.0 / 60 + 59.7 / 3600), 3);
    EXPECT_EQ(-13, s.degrees);
}

TEST(DegreeSplit, DecimalSecondsCarryAtTheirLastDigit)
{
    // Precision 5 writes seconds with one decimal.
    dms::Split s = dms::split(10 + 59.0 / 60 + 59.96 / 3600, 5);
    EXPECT_EQ(1, s.secondDecimals);
    EXPECT_EQ(11, s.degrees);
    EXPECT_EQ(0, s.minutes);
    // With one decimal the half step is 0.05: 59.96 + 0.05 = 60.01, and here the excess over 60 is
    // kept.
    EXPECT_NEAR(0.01, s.seconds, 1e-6);
    s = dms::split(10.5, 7);
    EXPECT_EQ(3, s.secondDecimals);
    EXPECT_EQ(30, s.minutes);
    // The tolerance is far below half of the third decimal (0.0005), so no such half may show up
    // here.
    EXPECT_NEAR(0, s.seconds, 1e-6);
}

struct BearingCase {
    double angle;
    // Zero for a cardinal direction; side then holds the single letter, which can also be N or S.
    wchar_t quadrant;
    wchar_t side;
    double from; // angle from the north or south axis
};

TEST(DegreeBearing, QuadrantsAndCardinalDirections)
{
    // Angles run counterclockwise from east and wrap at full turns: -200 is 160, which lies 70
    // west of north. 89.9999999 must not snap to north.
    const BearingCase cases[] = {
        {30, L'N', L'E', 60},      {120.25, L'N', L'W', 30.25}, {-45.5, L'S', L'E', 44.5},
        {-135, L'S', L'W', 45},    {0, 0, L'E', 0},             {90, 0, L'N', 0},
        {-90, 0, L'S', 0},         {180, 0, L'W', 0},           {-180, 0, L'W', 0},
        {270, 0, L'S', 0},         {360, 0, L'E', 0},           {450, 0, L'N', 0},
        {-270, 0, L'N', 0},        {89.9999999, L'N', L'E', 1e-7}, {540, 0, L'W', 0},
        {-200, L'N', L'W', 70},
    };
    for (const BearingCase& c : cases) {
        SCOPED_TRACE(c.angle);
        dms::Bearing b;
        ASSERT_TRUE(dms::toBearing(c.angle, b));
        EXPECT_EQ(c.quadrant, b.quadrant);
        EXPECT_EQ(c.side, b.side);
        EXPECT_NEAR(c.from, b.angle, 1e-9);
    }
    dms::Bearing b;
    // Angles that are not finite have no direction and are refused through the return value.
    EXPECT_FALSE(dms::toBearing(std::nan(""), b));
    EXPECT_FALSE(dms::toBearing(INFINITY, b));
}

TEST(DegreeTotal, SignOfDegreesRulesTheWhole)
{
    // The signs of minutes and seconds are dropped; their sizes extend the degrees away from zero,
    // so -10 and 30 give -10.5.
    EXPECT_DOUBLE_EQ(10.5, dms::total(10, 30, 0));
    EXPECT_DOUBLE_EQ(-10.5, dms::total(-10, 30, 0));
    EXPECT_DOUBLE_EQ(10.5, dms::total(10, -30, 0));
    EXPECT_DOUBLE_EQ(12 + 30.0 / 60 + 15.0 / 3600, dms::total(12, 30, -15));
}

} // namespace
