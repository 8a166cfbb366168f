// Number formatting: every numeric format, grouping, signs and their
// inclusion flags, native digits, multi-character strings, capacity rules,
// printf-compatible rounding and independence of the process locale.
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Takes the place of the text when FormatNumber returns a negative result, so success and failure
// can both be checked by comparing strings.
const wchar_t* const kFailed = L"<failed>";

// The text FormatNumber writes, checking the result counts the terminator.
std::wstring Format(const UnitsFormatterImp& f, double value, unsigned int flags = 0, unsigned int capacity = 600)
{
    // The fill holds no zero, so the text below ends where the call put its terminator. The
    // default capacity of 600 leaves room for the longest text tested with it, 512 characters and
    // a terminator.
    std::vector<wchar_t> buffer(capacity + 1, L'#');
    const int r = f.FormatNumber(value, buffer.data(), capacity, flags);
    if (r < 0)
        return kFailed;
    const std::wstring text(buffer.data());
    // This check does not end the test, so the caller still gets the text and can report its own
    // mismatch.
    EXPECT_EQ(static_cast<std::size_t>(r), text.size() + 1);
    return text;
}

// Widens byte by byte, which is enough for the ASCII text that snprintf gives for numbers in the
// "C" locale.
std::wstring Widen(const char* s)
{
    return std::wstring(s, s + std::char_traits<char>::length(s));
}

struct Case {
    const char* name;
    // May be left empty, in which case the row runs with the formatter's defaults.
    std::function<void(UnitsFormatterImp&)> setup;
    double value;
    unsigned int flags;
    const wchar_t* expected;
};

// Each row gets a new formatter, so settings made by one setup cannot reach the next row and rows
// can be reordered freely.
void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitsFormatterImp f(L"en-US");
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.setup)
            c.setup(f);
        EXPECT_EQ(Format(f, c.value, c.flags), c.expected);
    }
}

// Builds a setup step for a Case. Formats are plain numbers: 0 and 1 are exponential with E and e,
// 2 is fixed point, 3 and 4 are general with E and e, and 5 is fixed point with grouping.
std::function<void(UnitsFormatterImp&)> Fmt(int format, int precision)
{
    // Captures by value, because the returned function runs after this call's parameters are gone.
    return [=](UnitsFormatterImp& f) {
        f.SetNumericFormat(format);
        f.SetNumberDecimalPrecision(precision);
    };
}

} // namespace

TEST(FormatNumber, FormatsWithDefaultSettings)
{
    // In the general formats the precision counts significant digits, so 123456 at 2 reads 1.2E05,
    // while in the others it counts decimals. Exponents have at least two digits and grow when
    // needed, as in E200. The whole-number flag overrides the precision: 1234.5 at 2 decimals
    // loses its decimals altogether.
    RunCases({
        {"grouped", Fmt(5, 2), 1234.5, 0, L"1,234.50"},
        {"grouped negative", Fmt(5, 2), -1234.5, 0, L"-1,234.50"},
        {"grouped whole", Fmt(5, 0), 1234567, 0, L"1,234,567"},
        {"below one", Fmt(5, 2), 0.5, 0, L"0.50"},
        {"short integer part", Fmt(5, 2), 123, 0, L"123.00"},
        {"fixed point not grouped", Fmt(2, 3), 1234.5, 0, L"1234.500"},
        {"exponent sign dropped", Fmt(0, 3), 123456, 0, L"1.235E05"},
        {"negative exponent", Fmt(0, 3), 0.000123456, 0, L"1.235E-04"},
        {"lower exponential", Fmt(1, 2), 12345, 0, L"1.23e04"},
        {"general fixed", Fmt(3, 4), 12.5, 0, L"12.5"},
        {"general exponential", Fmt(3, 2), 123456, 0, L"1.2E05"},
        {"general lower exponential", Fmt(4, 2), 0.0000123, 0, L"1.2e-05"},
        {"three-digit exponent", Fmt(0, 1), 1e200, 0, L"1.0E200"},
        {"negative rounding to zero keeps its sign", Fmt(5, 2), -0.001, 0, L"-0.00"},
        {"whole-number flag", Fmt(5, 2), 1234.5, eFWholeNumber, L"1,234"},
        {"whole-number flag in exponential", Fmt(0, 3), 123456, eFWholeNumber, L"1E05"},
        {"negative zero becomes positive", Fmt(2, 1), -0.0, 0, L"0.0"},
        {"negative-zero flag", Fmt(2, 1), -0.0, eFNegativeZero, L"-0.0"},
        {"negative-zero flag on a non-zero value", Fmt(2, 1), 2.0, eFNegativeZero, L"2.0"},
        {"other flag bits ignored", Fmt(5, 1), 5, 0xF0, L"5.0"},
        {"grouping of a long integer part", Fmt(5, 0), 1e21, 0, L"1,000,000,000,000,000,000,000"},
    });
}

TEST(FormatNumber, PrecisionReachesNinetyNineDigits)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumberDecimalPrecision(99);
    // The 5 is the first of the 99 decimals, which leaves 98 zeros to add.
    EXPECT_EQ(Format(f, 1234.5), L"1,234.5" + std::wstring(98, L'0'));
    // The largest double at the largest precision still fits the raw text.
    const std::wstring longest = Format(f, -1.7976931348623157e308);
    // One sign, 309 integer digits, 102 separators, one point and 99 decimals make 512 characters.
    // 309 digits in threes give 103 groups, hence 102 separators.
    EXPECT_EQ(longest.size(), 1 + 309 + 102 + 1 + 99u);
}

TEST(FormatNumber, GroupSizesApplyFromTheDecimalPointAndTheLastRepeats)
{
    // Takes the vector by value so that the inner function owns its copy when RunCases calls it
    // later.
    const auto sizes = [](std::vector<int> s, int precision) {
        return [=](UnitsFormatterImp& f) {
            // A failure here leaves only this setup function; the row then goes on with the
            // default group sizes.
            ASSERT_EQ(f.SetNumberGroupSizes(s.data(), static_cast<int>(s.size())), eEOk);
            f.SetNumberDecimalPrecision(precision);
        };
    };
    // Groups are cut from the right: {3, 2} takes 678, then 45, then 23 and leaves 1. A final 0
    // ends grouping, so {3, 0} cuts 678 once and leaves 12345 whole. With decimals the value is
    // rounded first: -123456.789 becomes 123456.79, then 56 is cut and single digits follow.
    RunCases({
        {"{3}", sizes({3}, 0), 12345678, 0, L"12,345,678"},
        {"{3, 2}", sizes({3, 2}, 0), 12345678, 0, L"1,23,45,678"},
        {"{3, 0}", sizes({3, 0}, 0), 12345678, 0, L"12345,678"},
        {"{0}", sizes({0}, 0), 12345678, 0, L"12345678"},
        {"{1}", sizes({1}, 1), 1234.5, 0, L"1,2,3,4.5"},
        {"{2, 1} with decimals", sizes({2, 1}, 2), -123456.789, 0, L"-1,2,3,4,56.79"},
        {"exactly one group", sizes({3}, 0), 123, 0, L"123"},
        {"one digit over", sizes({3}, 0), 1234, 0, L"1,234"},
    });
}

TEST(FormatNumber, SignsFollowTheirInclusionFlags)
{
    const auto plus = [](std::function<void(UnitsFormatterImp&)> more) {
        return [=](UnitsFormatterImp& f) {
            // Set before the row's own step runs, so that step can still exclude or replace the
            // sign.
            f.SetPositiveSign(L"+");
            more(f);
        };
    };
    RunCases({
        {"positive sign", plus(Fmt(5, 0)), 5, 0, L"+5"},
        {"positive sign excluded", plus([](UnitsFormatterImp& f) {
             f.SetNumberDecimalPrecision(0);
             // The sign string stays "+", but the flag keeps it out of the number.
             f.SetIncludePositiveSignInNumber(false);
         }),
         5, 0, L"5"},
        {"negative sign excluded from the exponent", [](UnitsFormatterImp& f) {
             Fmt(1, 1)(f);
             // Without its sign the exponent reads as positive: 0.00012 gives the same text as
             // 12000 would.
             f.SetIncludeNegativeSignInExponent(false);
         },
         0.00012, 0, L"1.2e04"},
        {"exponent's positive sign included", plus([](UnitsFormatterImp& f) {
             Fmt(0, 2)(f);
             // The exponent has no sign string of its own; it uses the number's "+". By default
             // that sign is left out, which is why other rows read E05 and not E+05.
             f.SetIncludePositiveSignInExponent(true);
         }),
         12345, 0, L"+1.23E+04"},
        {"negative sign excluded from the number", [](UnitsFormatterImp& f) {
             Fmt(0, 1)(f);
             // The two inclusion flags are independent: the number loses its sign while the
             // exponent keeps its own.
             f.SetIncludeNegativeSignInNumber(false);
         },
         -0.00012, 0, L"1.2E-04"},
        {"negative-zero flag ignores exclusion", [](UnitsFormatterImp& f) {
             Fmt(5, 0)(f);
             // Excluding the sign affects negative values, but a zero asked for with
             // eFNegativeZero still gets one.
             f.SetIncludeNegativeSignInNumber(false);
         },
         0.0, eFNegativeZero, L"-0"},
        // The negative sign stands in the positive sign's place: never "-+0".
        {"negative zero with a positive sign", plus(Fmt(5, 0)), 0.0, eFNegativeZero, L"-0"},
        {"negative zero with a positive sign, exponential", plus(Fmt(0, 1)), -0.0, eFNegativeZero, L"-0.0E00"},
        {"negative zero with an excluded positive sign", plus([](UnitsFormatterImp& f) {
             Fmt(2, 1)(f);
             // The negative sign must not depend on a positive sign being written, since here
             // there is none to replace.
             f.SetIncludePositiveSignInNumber(false);
         }),
         0.0, eFNegativeZero, L"-0.0"},
        {"empty negative sign", [](UnitsFormatterImp& f) { f.SetNegativeSign(L""); }, -1.5, 0, L"1.50"},
    });
}

TEST(FormatNumber, MultiCharacterStringsKeepTheirOrder)
{
    RunCases({
        {"separators and signs", [](UnitsFormatterImp& f) {
             // Both separators read differently backwards, so a string inserted in reverse, such
             // as "><", would show up.
             ASSERT_EQ(f.SetNumberDecimalSeparator(L"<>"), eEOk);
             ASSERT_EQ(f.SetNumberGroupSeparator(L"[]"), eEOk);
             // The trailing space belongs to the sign and is written with it; the formatter adds
             // none.
             f.SetNegativeSign(L"neg ");
         },
         -1234567.25, 0, L"neg 1[]234[]567<>25"},
        {"exponent sign", [](UnitsFormatterImp& f) {
             Fmt(0, 1)(f);
             // One string serves both places: the sign before the number and the sign of the
             // exponent.
             f.SetNegativeSign(L"(-)");
         },
         -0.00025, 0, L"(-)2.5E(-)04"},
    });
}

TEST(FormatNumber, NativeDigitsReplaceEveryDigitOnly)
{
    // Position gives the value: the element at index k is written for the digit k.
    const wchar_t arabicIndic[] = L"\x0660\x0661\x0662\x0663\x0664\x0665\x0666\x0667\x0668\x0669";
    const auto digits = [&](int format, int precision) {
        return [=](UnitsFormatterImp& f) {
            ASSERT_EQ(f.SetNativeDigits(arabicIndic), eEOk);
            Fmt(format, precision)(f);
        };
    };
    // Signs, separators and the letter E keep their own characters. The second expected text is
    // split into two literals because E is a hex digit and would otherwise be read as part of the
    // escape before it.
    RunCases({
        {"grouped", digits(5, 2), -1234.5, 0, L"-\x0661,\x0662\x0663\x0664.\x0665\x0660"},
        {"exponent digits", digits(0, 1), 0.000123, 0, L"\x0661.\x0662" L"E-\x0660\x0664"},
    });
}

TEST(FormatNumber, InfinityAndNanKeepPrintfLetterCase)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The letter case follows the format, upper for E and G and lower for the rest, and the
    // precision adds nothing to the text.
    RunCases({
        {"f", Fmt(2, 2), inf, 0, L"inf"},
        {"grouped f", Fmt(5, 2), -inf, 0, L"-inf"},
        {"E", Fmt(0, 2), inf, 0, L"INF"},
        {"e", Fmt(1, 2), -inf, 0, L"-inf"},
        {"G", Fmt(3, 2), nan, 0, L"NAN"},
        {"g", Fmt(4, 2), nan, 0, L"nan"},
        {"f nan", Fmt(5, 0), nan, 0, L"nan"},
    });
}

TEST(FormatNumber, FailsOnBadBufferFormatOrCapacity)
{
    UnitsFormatterImp f(L"en-US");
    wchar_t buffer[16];
    EXPECT_EQ(f.FormatNumber(1.0, nullptr, 16, 0), -1);
    EXPECT_EQ(f.FormatNumber(1.0, buffer, 0, 0), -1);
    for (int format : {7, -1, 100}) {
        // The setter does not refuse an unknown format; the error appears only when a number is
        // formatted.
        f.SetNumericFormat(format);
        EXPECT_EQ(f.FormatNumber(1.0, buffer, 16, 0), -1) << format;
    }
}

TEST(FormatNumber, CapacityCountsTheTerminator)
{
    UnitsFormatterImp f(L"en-US");
    f.SetNumberDecimalPrecision(0);
    // The raw text "+5" must fit with its terminator before anything is written.
    EXPECT_EQ(Format(f, 5, 0, 2), kFailed);
    EXPECT_EQ(Format(f, 5, 0, 3), L"5");

    f.SetNumberDecimalPrecision(2);
    // "1,234.50" needs 9; the raw text "+1234.50" needs 9 as well.
    EXPECT_EQ(Format(f, 1234.5, 0, 8), kFailed);
    EXPECT_EQ(Format(f, 1234.5, 0, 9), L"1,234.50");

    // Longer strings than the raw characters they replace.
    ASSERT_EQ(f.SetNumberGroupSeparator(L"::"), eEOk);
    // The raw text still fits in 9, but "1::234.50" has 9 characters and needs a tenth element for
    // the terminator. Both lengths have to fit.
    EXPECT_EQ(Format(f, 1234.5, 0, 9), kFailed);
    EXPECT_EQ(Format(f, 1234.5, 0, 10), L"1::234.50");

    // Nothing is written past the capacity when the text does not fit.
    wchar_t guard[12];
    std::fill(std::begin(guard), std::end(guard), L'#');
    // Elements 0 to 5 lie within the capacity and may hold anything after the failure, so only
    // those from 6 on are checked.
    EXPECT_EQ(f.FormatNumber(1234567.5, guard, 6, 0), -1);
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(guard[i], L'#');
}

// With the positive sign "+" included everywhere, the text must equal
// printf's "%+.*<letter>" character for character, ties and all.
TEST(FormatNumber, RoundsAsPrintfDoes)
{
    // 0.125 and 2.5 are exact ties in binary, while 1.005 is stored slightly below its decimal
    // form and reads 1.00 at two decimals. Rounding from the decimal digits as typed would differ
    // from printf on such values.
    const double values[] = {0.125, 0.375, 2.5, 3.5, -2.5, 1.005, 1.015, 0.045, 123456789.125, 1e21, 1e22,
                             5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 9.995, 99.5,
                             1e15 + 0.5, 4503599627370497.5, 0.000123456, 1234567.891};
    // Pairs the format numbers with printf's letters. The grouped format 5 is absent because this
    // conversion writes no group separators to compare with.
    const struct {
        int format;
        char letter;
    } formats[] = {{0, 'E'}, {1, 'e'}, {2, 'f'}, {3, 'G'}, {4, 'g'}};
    UnitsFormatterImp f(L"en-US");
    f.SetPositiveSign(L"+");
    // printf puts a sign on every exponent, so without this setting the texts would differ at E+05
    // against E05.
    f.SetIncludePositiveSignInExponent(true);
    for (const auto& fmt : formats) {
        f.SetNumericFormat(fmt.format);
        // Built by hand because the letter varies; the star takes the precision from the argument
        // list, and the final 0 ends the string.
        const char conversion[] = {'%', '+', '.', '*', fmt.letter, 0};
        for (int precision : {0, 1, 2, 3, 6, 17, 40}) {
            f.SetNumberDecimalPrecision(precision);
            for (double v : values) {
                char expected[1024];
                std::snprintf(expected, sizeof expected, conversion, precision, v);
                EXPECT_EQ(Format(f, v, 0, 1024), Widen(expected)) << conversion << " " << precision << " " << v;
            }
        }
    }
}

// The same over random bit patterns (all exponents, subnormals, NaNs and
// infinities included) and random precisions.
TEST(FormatNumber, RandomDoublesMatchPrintf)
{
    // Indexed by format number, so the order must match the formats 0 to 4.
    const char letters[] = {'E', 'e', 'f', 'G', 'g'};
    UnitsFormatterImp f(L"en-US");
    f.SetPositiveSign(L"+");
    f.SetIncludePositiveSignInExponent(true);
    // The fixed seed repeats the same sequence on each run. Every round draws bits, format and
    // precision in that order, so an added or moved draw changes all later cases.
    std::mt19937_64 random(0x5EEDF00D);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v))
            v = std::copysign(std::numeric_limits<double>::quiet_NaN(), v);
        const int format = static_cast<int>(random() % 5);
        // Fixed point of a huge value at a large precision is long but legal.
        const int precision = static_cast<int>(random() % 100);
        f.SetNumericFormat(format);
        f.SetNumberDecimalPrecision(precision);
        const char conversion[] = {'%', '+', '.', '*', letters[format], 0};
        char expected[1024];
        std::snprintf(expected, sizeof expected, conversion, precision, v);
        // Stops at the first mismatch; the bits in the message are enough to rebuild the value.
        ASSERT_EQ(Format(f, v, 0, 1024), Widen(expected)) << conversion << " " << precision << " bits " << bits;
    }
}

// The raw text must not pick up the process's decimal comma.
TEST(FormatNumber, IgnoresTheProcessNumericLocale)
{
    // Must stay in scope until the locale has been loaded, as its destructor removes the folder.
    QTemporaryDir dir;
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // setlocale returns null for a locale that is not installed and leaves the current one in
        // force, so the names can be tried in turn.
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen && dir.isValid()) {
        // No such locale installed: build one in a private folder.
        const QByteArray path = QDir::toNativeSeparators(dir.path()).toLocal8Bit();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + path.toStdString() + "/de_DE.UTF-8' >/dev/null 2>&1";
        // localedef can report failure for mere warnings and still write the locale, so an
        // existing result folder counts as success too.
        if (std::system(command.c_str()) == 0 || QDir(dir.path() + "/de_DE.UTF-8").exists()) {
            // Points glibc's locale lookup at the private folder, so it must be set before the
            // setlocale call below.
            setenv("LOCPATH", path.constData(), 1);
            if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
                chosen = "de_DE.UTF-8";
        }
    }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma can be set";

    char probe[32];
    // Shows whether the decimal comma is really in force at the moment the formatter runs.
    std::snprintf(probe, sizeof probe, "%.2f", 1234.5);
    const std::string printed = probe;
    UnitsFormatterImp f(L"en-US");
    const std::wstring grouped = Format(f, 1234.5);
    f.SetNumericFormat(eNFExponential);
    const std::wstring exponential = Format(f, 1234.5);
    // Restored before any assertion, because a failing ASSERT returns at once and would leave the
    // comma in force for later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");

    // Without this check the two expectations below would also pass under a locale with a decimal
    // point and prove nothing.
    ASSERT_EQ(printed, "1234,50") << "the locale " << chosen << " did not take effect";
    EXPECT_EQ(grouped, L"1,234.50");
    EXPECT_EQ(exponential, L"1.23E03");
}
