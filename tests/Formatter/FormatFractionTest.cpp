// The Fraction format: a whole part and a reduced binary fraction, written
// with the plain default settings whatever the formatter's own.
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Pairs what FormatNumber returned with what it wrote. The text stays empty after a failure, so
// such cases are told by the result.
struct Written {
    int result;
    std::wstring text;
};

// Formats into a local buffer of 80 elements, so capacity must not exceed 80; the test of the
// largest precision passes exactly that.
Written Fraction(const UnitsFormatterImp& f, double value, unsigned int flags = 0, unsigned int capacity = 64)
{
    wchar_t buffer[80];
    // With no zeros left in the buffer beforehand, the text read back can only end at a terminator
    // the call wrote.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    const int r = f.FormatNumber(value, buffer, capacity, flags);
    return {r, r < 0 ? std::wstring() : std::wstring(buffer)};
}

} // namespace

TEST(FormatFraction, RoundsToTheNearestBinaryFractionAndReduces)
{
    const struct {
        // The fraction is counted in units of 2^-precision: 1.3 at precision 2 gives 0.3 * 4 =
        // 1.2, rounded to 1, hence 1/4. 1.9 gives 3.6, rounded to 4 of 4, which carries into the
        // whole part as 2. Ties go away from zero: 1.125 becomes 1 1/4, and -2.5 at precision 0
        // becomes -3.
        int precision;
        double value;
        unsigned int flags;
        const wchar_t* text;
        // With a fraction written, the terminator is counted: "1 1/4" gives 5 + 1 = 6. A whole
        // part alone gives just the length with its trailing space, so "2 " gives 2.
        int result;
    } cases[] = {
        {2, 1.3, 0, L"1 1/4", 6},
        {2, 1.9, 0, L"2 ", 2},
        {2, 0.6, 0, L"1/2", 4},
        {2, -1.3, 0, L"-1 1/4", 7},
        {2, -0.2, 0, L"-1/4", 5},
        {2, -0.1, 0, L"0 ", 2},
        {2, 0.0, 0, L"0 ", 2},
        {2, -0.1, eFNegativeZero, L"-0 ", 3},
        {0, 2.5, 0, L"3 ", 2},
        {0, -2.5, 0, L"-3 ", 3},
        {3, 0.375, 0, L"3/8", 4},
        {3, 0.25, 0, L"1/4", 4},
        {3, 2.0625, 0, L"2 1/8", 6},
        {6, 1234567.015625, 0, L"1,234,567 1/64", 15},
        {2, 1.125, 0, L"1 1/4", 6},
        {2, -1.125, 0, L"-1 1/4", 7},
    };
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFraction);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " at precision " << c.precision);
        ASSERT_EQ(f.SetNumberDecimalPrecision(c.precision), eEOk);
        const Written w = Fraction(f, c.value, c.flags);
        EXPECT_EQ(w.text, c.text);
        EXPECT_EQ(w.result, c.result);
    }
}

TEST(FormatFraction, IgnoresTheFormattersOwnNumberStrings)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFraction);
    // The precision is the one setting that still counts here: at 1 the denominator is 2, so .5
    // becomes 1/2.
    f.SetNumberDecimalPrecision(1);
    ASSERT_EQ(f.SetNumberGroupSeparator(L"."), eEOk);
    ASSERT_EQ(f.SetNumberDecimalSeparator(L","), eEOk);
    ASSERT_EQ(f.SetNativeDigits(L"\x0660\x0661\x0662\x0663\x0664\x0665\x0666\x0667\x0668\x0669"), eEOk);
    // Groups of two would give 12,34; the expected 1,234 shows the default size of three.
    const int sizes[] = {2};
    ASSERT_EQ(f.SetNumberGroupSizes(sizes, 1), eEOk);
    f.SetNegativeSign(L"neg");
    f.SetPositiveSign(L"+");
    EXPECT_EQ(Fraction(f, -1234.5).text, L"-1,234 1/2");
    EXPECT_EQ(Fraction(f, 1234.5).text, L"1,234 1/2");
}

TEST(FormatFraction, NeedsRoomForTheFurtherTerminator)
{
    // "1 1/2" has 5 characters and needs a capacity of 7, one more than text and terminator; "1/2"
    // likewise needs 5. A whole part alone, "2 ", needs just 3.
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFraction);
    f.SetNumberDecimalPrecision(1);
    EXPECT_EQ(Fraction(f, 1.5, 0, 6).result, -1);
    EXPECT_EQ(Fraction(f, 1.5, 0, 7).text, L"1 1/2");
    // Every part must fit: the whole part, the numerator and the denominator.
    for (unsigned int capacity = 1; capacity < 7; ++capacity)
        EXPECT_EQ(Fraction(f, 1.5, 0, capacity).result, -1) << capacity;
    EXPECT_EQ(Fraction(f, 0.5, 0, 4).result, -1);
    EXPECT_EQ(Fraction(f, 0.5, 0, 5).text, L"1/2");
    EXPECT_EQ(Fraction(f, 2, 0, 2).result, -1);
    EXPECT_EQ(Fraction(f, 2, 0, 3).text, L"2 ");
    wchar_t buffer[4];
    EXPECT_EQ(f.FormatNumber(1.5, nullptr, 8, 0), -1);
    EXPECT_EQ(f.FormatNumber(1.5, buffer, 0, 0), -1);
}

TEST(FormatFraction, LargestPrecisionStaysExact)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFraction);
    // At this precision 2^-52 is 2^47 units of 2^-99, so it takes 47 halvings to reach 1 over
    // 2^52.
    f.SetNumberDecimalPrecision(99);
    // 2^-52 is exact at any denominator from 2^52 up, and reduces back to it.
    const Written w = Fraction(f, 1.0 + 1.0 / 4503599627370496.0, 0, 80);
    EXPECT_EQ(w.text, L"1 1/4,503,599,627,370,496");
}

TEST(FormatFraction, InfinityAndNanAreWrittenWithoutAFraction)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFraction);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Fraction(f, inf).text, L"inf ");
    EXPECT_EQ(Fraction(f, -inf).text, L"-inf ");
    EXPECT_EQ(Fraction(f, std::numeric_limits<double>::quiet_NaN()).text, L"nan ");
}

// Lowest terms against the plain halving loop it stands for (halve both
// while the numerator is even and the denominator above 1), compared bit
// for bit: powers of two of every size, denominators that are not powers
// of two, below 1, negative, zero, subnormal or not finite, and numerators
// even, odd, negative, huge or not whole. (An infinite denominator over a
// zero numerator never ends the loop; no caller has one.)
TEST(ReduceBinaryFraction, SameAsTheHalvingLoop)
{
    // Works on copies, so the returned pair alone carries the answer: 4 over 6 goes to 2 over 3,
    // then to 1 over 1.5, where the odd numerator stops it. An infinite or NaN numerator stops it
    // at once, since fmod gives NaN.
    const auto reference = [](double n, double d) {
        while (std::fmod(n, 2.0) == 0.0 && d > 1.0) {
            n /= 2.0;
            d /= 2.0;
        }
        return std::pair<double, double>(n, d);
    };
    // Plain == would take -0.0 for 0.0 and find a NaN unequal to itself; comparing the bits avoids
    // both.
    const auto bitsOf = [](double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> numerators = {0.0, -0.0, 1.0, -1.0, 3.0, 0.5, 2.5, 1e300, -inf, inf,
                                      std::numeric_limits<double>::quiet_NaN(), 9007199254740992.0,
                                      9007199254740990.0, -9007199254740990.0, 4503599627370496.0};
    for (int k = 0; k < 62; ++k) {
        const double p = std::ldexp(1.0, k);
        for (const double odd : {1.0, 3.0, 5.0, 7.0, 255.0, 1023.0}) {
            // The limit lies just above 2^53, about 9.007e15, so the products keep their exact
            // values.
            if (odd * p < 9.1e15) {
                numerators.push_back(odd * p);
                numerators.push_back(-odd * p);
            }
        }
    }
    std::vector<double> denominators = {1.0, 2.0, 0.5, 0.25, 0.0, -0.0, -4.0, 3.0, 6.0, 12.0, 1.5, 1e300,
                                        -inf, std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max()};
    for (int k = -3; k < 1024; k += 7)
        denominators.push_back(std::ldexp(1.0, k));
    // Steps of 7 from -3 end at 1019, so the largest power of two has to be added by itself.
    denominators.push_back(std::ldexp(1.0, 1023));
    for (const double n0 : numerators) {
        for (const double d0 : denominators) {
            // The reduction changes its arguments in place; n0 and d0 stay as given for the
            // reference and the failure message.
            double n = n0;
            double d = d0;
            NumberFormatter::ReduceBinaryFraction(n, d);
            const std::pair<double, double> expected = reference(n0, d0);
            ASSERT_EQ(bitsOf(n), bitsOf(expected.first)) << n0 << " / " << d0;
            ASSERT_EQ(bitsOf(d), bitsOf(expected.second)) << n0 << " / " << d0;
        }
    }
}

