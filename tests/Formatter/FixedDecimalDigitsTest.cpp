// The scaled fixed-point digits against std::to_chars, which the number
// writer used for every value before and still uses wherever the scaled
// digits decline: over millions of values of every magnitude, every
// precision a formatter accepts, values next to rounding ties, and the
// writer's whole text and capacity rule on top of them.
#include "Formatter/FixedDecimalDigits.h"
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Under the sanitizers (a Debug build that runs many times slower) a tenth
// of the values keeps the run short; the plain build checks them all.
int Scaled(int count)
{
    return kSanitized ? count / 10 : count;
}

// The largest precision a formatter accepts.
constexpr int kMaxPrecision = 99;

std::string ToChars(double value, int precision)
{
    char text[512];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("<to_chars failed>");
}

// to_chars's digits without the point, or "" when Digits declined.
std::string ScaledDigits(double magnitude, int precision)
{
    char digits[fixeddecimal::kMaxDigits];
    const int n = fixeddecimal::Digits(magnitude, precision, digits);
    return std::string(digits + fixeddecimal::kMaxDigits - n, static_cast<std::size_t>(n));
}

std::string WithoutPoint(std::string text)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.erase(point, 1);
    return text;
}

double FromBits(std::uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::uint64_t Bits(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Counts how often Digits answered, and checks every answer.
struct Checker {
    long long asked = 0;
    long long answered = 0;

    void Check(double magnitude, int precision)
    {
        ++asked;
        const std::string digits = ScaledDigits(magnitude, precision);
        if (digits.empty())
            return;
        ++answered;
        ASSERT_EQ(digits, WithoutPoint(ToChars(magnitude, precision)))
            << "value " << magnitude << " (bits " << std::hex << Bits(magnitude) << std::dec << ") precision "
            << precision;
    }
};

} // namespace

// Random bit patterns reach every exponent, subnormals included; most of
// them are far outside the scaled range, so random magnitudes between
// 1e-25 and 1e17 follow, where the scaled digits answer or decline near
// 2^52. Every precision is asked, those above kMaxDecimals must decline.
TEST(FixedDecimalDigits, AgreeWithToCharsWhereverTheyAnswer)
{
    std::mt19937_64 random(0xF1DEC1A1);
    Checker checker;
    const int patterns = Scaled(40000);
    for (int i = 0; i < patterns; ++i) {
        const double v = std::fabs(FromBits(random()));
        if (std::isnan(v))
            continue;
        for (int precision = 0; precision <= kMaxPrecision; ++precision)
            ASSERT_NO_FATAL_FAILURE(checker.Check(v, precision));
    }

    std::uniform_real_distribution<double> exponent(-25.0, 17.0);
    const int magnitudes = Scaled(160000);
    Checker ordinary;
    for (int i = 0; i < magnitudes; ++i) {
        const double v = std::pow(10.0, exponent(random));
        for (int precision = 0; precision <= fixeddecimal::kMaxDecimals; ++precision)
            ASSERT_NO_FATAL_FAILURE(ordinary.Check(v, precision));
    }
    // Decimals that a display uses, on values it shows: nearly all answered.
    Checker displayed;
    std::uniform_real_distribution<double> everyday(-6.0, 9.0);
    for (int i = 0; i < magnitudes; ++i) {
        const double v = std::pow(10.0, everyday(random));
        for (int precision = 0; precision <= 6; ++precision)
            ASSERT_NO_FATAL_FAILURE(displayed.Check(v, precision));
    }
    EXPECT_GT(displayed.answered, displayed.asked * 99 / 100) << displayed.answered << " of " << displayed.asked;
    RecordProperty("values checked", std::to_string(checker.asked + ordinary.asked + displayed.asked));
}

TEST(FixedDecimalDigits, DeclineWhatTheyCannotProve)
{
    char digits[fixeddecimal::kMaxDigits];
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double magnitude;
        int precision;
    } cases[] = {
        {0.5, 0},     {2.5, 0},       {0.125, 2},  {0.375, 2},   // exact ties
        {inf, 2},     {nan, 2},       {-1.0, 2},                 // not a magnitude
        {1.0, -1},    {1.0, 23},      {1.0, 99},                 // outside the precisions tried
        {1e16, 0},    {4503599627370496.0, 0}, {1e14, 2},        // scaled at or past 2^52
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixeddecimal::Digits(c.magnitude, c.precision, digits), 0) << c.magnitude << " " << c.precision;
}

// Halves of the last decimal and their closest neighbours: the exact tie
// (where the double is one) rounds to even, a neighbour a few units in the
// last place away must round to its own side.
void CheckNextToTies(int rounds, Checker& checker)
{
    std::mt19937_64 random(0x71E5);
    for (int i = 0; i < rounds; ++i) {
        const int precision = static_cast<int>(random() % (fixeddecimal::kMaxDecimals + 1));
        // Integer parts of every length that stays below 2^52 once scaled.
        const double limit = 4.5e15 / std::pow(10.0, precision);
        const double whole = std::floor(std::ldexp(static_cast<double>(random() >> 11), -53) * limit);
        double v = (whole + 0.5) / std::pow(10.0, precision);
        for (int step = 0; step < 3; ++step)
            v = std::nextafter(v, 0.0);
        for (int step = 0; step < 7; ++step, v = std::nextafter(v, std::numeric_limits<double>::infinity()))
            ASSERT_NO_FATAL_FAILURE(checker.Check(v, precision));
    }
}

TEST(FixedDecimalDigits, AgreeWithToCharsNextToTies)
{
    Checker checker;
    ASSERT_NO_FATAL_FAILURE(CheckNextToTies(Scaled(200000), checker));
    // True ties are rare among them (under 2 %). About one in six products
    // rounds to the half itself; those are told apart by the sign of the
    // product's rounding error, not handed back.
    EXPECT_GE(checker.answered, checker.asked * 97 / 100) << checker.answered << " of " << checker.asked;

    // Binary fractions with few bits are exact ties at some precision.
    for (int n = 0; n < Scaled(100000); ++n) {
        const double v = std::ldexp(static_cast<double>(n), -static_cast<int>(n % 12));
        for (int precision = 0; precision <= 6; ++precision)
            ASSERT_NO_FATAL_FAILURE(checker.Check(v, precision));
    }
}

// A host may change the floating-point rounding mode; to_chars does not
// depend on it, so neither may the scaled digits.
TEST(FixedDecimalDigits, AgreeWithToCharsInEveryRoundingMode)
{
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        Checker checker;
        CheckNextToTies(Scaled(50000), checker);
        std::fesetround(saved);
        ASSERT_FALSE(HasFatalFailure()) << "rounding mode " << mode;
        EXPECT_GT(checker.answered, 0);
    }
}

// The writer's whole text: with the fixed-point format and the default
// settings it is to_chars's text (a zero of either sign as +0), and the
// capacity it needs is the text, its terminator and, for a value without
// a minus, the room of the plus sign that the raw text counts.
TEST(FixedDecimalDigits, WriterTextAndCapacityMatchToChars)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumericFormat(eNFFixedPoint);
    std::mt19937_64 random(0xCAFE);
    std::uniform_real_distribution<double> exponent(-8.0, 17.0);
    const double specials[] = {0.0, -0.0, 5e-324, -5e-324, 1e300, -1e300, 0.5, -2.5, 1e15 + 0.5};
    std::vector<wchar_t> buffer(1024);
    const int count = Scaled(1000000);
    for (int i = 0; i < count; ++i) {
        double v;
        if (i < static_cast<int>(std::size(specials)))
            v = specials[i];
        else if (i % 16 == 0)
            v = FromBits(random());
        else
            v = std::pow(10.0, exponent(random)) * ((random() & 1) ? -1.0 : 1.0);
        const int precision = static_cast<int>(random() % 8 == 0 ? random() % (kMaxPrecision + 1) : random() % 7);
        f.SetNumberDecimalPrecision(precision);
        const std::string expected = ToChars(v == 0.0 ? 0.0 : v, precision);
        const std::wstring wide(expected.begin(), expected.end());
        const unsigned int needed = static_cast<unsigned int>(wide.size()) + 1 + (std::signbit(v == 0.0 ? 0.0 : v) ? 0 : 1);
        if (needed > buffer.size())
            continue;
        const int r = f.FormatNumber(v, buffer.data(), needed, 0);
        ASSERT_EQ(r, static_cast<int>(wide.size()) + 1) << v << " precision " << precision;
        ASSERT_EQ(std::wstring(buffer.data()), wide) << v << " precision " << precision;
        ASSERT_EQ(f.FormatNumber(v, buffer.data(), needed - 1, 0), -1) << v << " precision " << precision;
    }
}

// Grouping on the scaled digits against commas put in every three digits
// from the point of the ungrouped text, with the minimum grouping digits
// of locales that leave four-digit numbers alone.
TEST(FixedDecimalDigits, WriterGroupsLikeTheUngroupedTextWithCommas)
{
    UnitsFormatterImp grouped(L"en-US");
    UnitsFormatterImp plain(L"en-US");
    plain.SetNumericFormat(eNFFixedPoint);
    std::mt19937_64 random(0x6209);
    std::uniform_real_distribution<double> exponent(-2.0, 16.0);
    wchar_t text[128];
    for (int i = 0; i < Scaled(200000); ++i) {
        const double v = std::pow(10.0, exponent(random)) * ((random() & 1) ? -1.0 : 1.0);
        const int precision = static_cast<int>(random() % 5);
        const int minimum = static_cast<int>(random() % 2) + 1;
        grouped.SetNumberDecimalPrecision(precision);
        grouped.SetMinimumGroupingDigits(minimum);
        plain.SetNumberDecimalPrecision(precision);
        ASSERT_GT(plain.FormatNumber(v, text, 128, 0), 0);
        std::wstring expected(text);
        const std::size_t first = expected[0] == L'-' ? 1 : 0;
        std::size_t point = expected.find(L'.');
        if (point == std::wstring::npos)
            point = expected.size();
        if (point - first >= static_cast<std::size_t>(3 + minimum)) {
            for (std::size_t at = point; at > first + 3; at -= 3)
                expected.insert(at - 3, 1, L',');
        }
        ASSERT_GT(grouped.FormatNumber(v, text, 128, 0), 0);
        ASSERT_EQ(std::wstring(text), expected) << v << " precision " << precision << " minimum " << minimum;
    }
}
