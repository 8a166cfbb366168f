// A formatter with a locale's number conventions applied: what it writes,
// what it reads, and the minimum grouping digits setting on its own.
#include "NvCoreUnits.h"
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;

namespace {

// Drives a UnitsFormatter the way a caller would: make it for a locale, apply number conventions,
// then compare the exact text Format writes or the value Parse reads back. The two tables build a
// new formatter for each row, so no setting carries over from one row to the next. The tests after
// them keep a formatter across several calls, and there the order matters: conventions replace the
// number settings, and single settings made later change one of them at a time.
constexpr int kMeter = 0x2001;
constexpr int kMeterSymbol = 0x202001; // "m"
constexpr unsigned int kCapacity = 128;

std::string Narrow(const wchar_t* text)
{
    std::string result;
    for (; *text; ++text)
        result.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
    return result;
}

// A refused Format comes back as "(failed)", which no expected text equals, so the comparison that
// follows fails and shows the reason.
std::wstring Formatted(const UnitsFormatter& f, double value)
{
    wchar_t buffer[kCapacity] = {};
    if (f.Format(value, kMeter, buffer, kCapacity, kMeterSymbol) != eEOk)
        return L"(failed)";
    return buffer;
}

struct WriteCase {
    const wchar_t* locale;
    bool nativeDigits;
    double value;
    const wchar_t* text;
};

TEST(AppliedNumberConventionsTest, FormatWritesTheLocalesNumbers)
{
    // Values are rounded to two decimals, so .891 ends in 89. Hindi groups three digits first and
    // then pairs: 1234567 becomes 12,34,567. The Arabic sign is two characters, U+061C and a
    // hyphen, with either set of digits, and asking for native digits changes nothing for en-US.
    const WriteCase cases[] = {
        {L"de-DE", false, -1234567.891, L"-1.234.567,89 m"},
        {L"fr-FR", false, 1234567.891, L"1\u202F234\u202F567,89 m"},
        {L"de-CH", false, 1234567.891, L"1\u2019234\u2019567.89 m"},
        {L"hi-IN", false, -1234567.891, L"-12,34,567.89 m"},
        {L"fi-FI", false, -1234.5, L"\u22121\u00A0234,50 m"},
        // two digits beyond the first group before any separator
        {L"es-ES", false, 1234.5, L"1234,50 m"},
        {L"es-ES", false, 12345.5, L"12.345,50 m"},
        {L"pl-PL", false, -1234.5, L"-1234,50 m"},
        {L"pl-PL", false, -12345.5, L"-12\u00A0345,50 m"},
        // native digits only when asked for
        {L"ar-EG", false, -1234.5, L"\u061C-1\u066C234\u066B50 m"},
        {L"ar-EG", true, -1234.5, L"\u061C-\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660 m"},
        {L"en-US", true, 1234.5, L"1,234.50 m"},
        // positive numbers never get a sign
        {L"ar-EG", false, 5, L"5\u066B00 m"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << Narrow(c.locale) << (c.nativeDigits ? " native " : " ") << c.value);
        UnitsFormatter f(c.locale);
        // Asserted, because text written under other conventions would only add misleading
        // failures; it ends the whole test, not just this row.
        ASSERT_EQ(f.ApplyNumberConventions(c.locale, c.nativeDigits), eEOk);
        EXPECT_EQ(Formatted(f, c.value), c.text);
    }
}

// The value is compared only where reads is true, so the 0 in the refused rows is a filler.
struct ReadCase {
    const wchar_t* locale;
    bool nativeDigits;
    const wchar_t* text;
    bool reads;
    double value;
};

TEST(AppliedNumberConventionsTest, ParseReadsTheLocalesNumbers)
{
    // Separators must stand where the locale puts them: Hindi reads 12,34,567.5 but refuses
    // 1,234,567, which is grouped by threes throughout.
    const ReadCase cases[] = {
        {L"de-DE", false, L"1,5 m", true, 1.5},
        {L"de-DE", false, L"1.234.567,89 m", true, 1234567.89},
        {L"de-DE", false, L"-2,5 m", true, -2.5},
        // a four-digit integer part with or without its separator
        {L"es-ES", false, L"1234,50 m", true, 1234.5},
        {L"es-ES", false, L"1.234,50 m", true, 1234.5},
        {L"es-ES", false, L"12.345,50 m", true, 12345.5},
        {L"pl-PL", false, L"1\u00A0234,5 m", true, 1234.5},
        {L"fr-FR", false, L"1\u202F234,5 m", true, 1234.5},
        // the locale's minus and the ASCII hyphen alike
        {L"fi-FI", false, L"\u22122,5 m", true, -2.5},
        {L"fi-FI", false, L"-2,5 m", true, -2.5},
        {L"ar-EG", false, L"\u061C-2\u066B5 m", true, -2.5},
        {L"ar-EG", false, L"-2\u066B5 m", true, -2.5},
        {L"hi-IN", false, L"12,34,567.5 m", true, 1234567.5},
        {L"hi-IN", false, L"1,234,567 m", false, 0},
        // with native digits, only those
        {L"ar-EG", true, L"\u0661\u066C\u0662\u0663\u0664\u066B\u0665 m", true, 1234.5},
        {L"ar-EG", true, L"15 m", false, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << Narrow(c.locale) << (c.nativeDigits ? " native: " : ": ") << Narrow(c.text));
        UnitsFormatter f(c.locale);
        // Null takes the conventions of the locale the formatter was made for, so reading is
        // tested through that path while the write table names the locale.
        ASSERT_EQ(f.ApplyNumberConventions(nullptr, c.nativeDigits), eEOk);
        double value = 0;
        const ErrorCode result = f.Parse(c.text, value, kMeter);
        // Only success or failure is compared; a refused text may return any code other than eEOk.
        EXPECT_EQ(result == eEOk, c.reads);
        if (c.reads) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

// Without a locale, the conventions are those of the locale the formatter
// was made for, also where its names are another locale's.
TEST(AppliedNumberConventionsTest, NullLocaleIsTheFormattersOwn)
{
    UnitsFormatter swiss(L"de-CH");
    ASSERT_EQ(std::wstring(swiss.GetLocale()), L"de-DE");
    ASSERT_EQ(swiss.ApplyNumberConventions(nullptr), eEOk);
    EXPECT_EQ(Formatted(swiss, 1234.5), L"1\u2019234.50 m");
    UnitsFormatter german(L"de-DE");
    ASSERT_EQ(german.ApplyNumberConventions(L"", false), eEOk);
    EXPECT_EQ(Formatted(german, 1234.5), L"1.234,50 m");
}

TEST(AppliedNumberConventionsTest, SettingsAfterConventionsAndUnknownLocales)
{
    UnitsFormatter f(L"en-US");
    // An unknown locale is refused and leaves the formatter writing en-US numbers as before.
    EXPECT_EQ(f.ApplyNumberConventions(L"xx-YY"), eEFailed);
    EXPECT_EQ(Formatted(f, -1234.5), L"-1,234.50 m");
    ASSERT_EQ(f.ApplyNumberConventions(L"hi-IN"), eEOk);
    int sizes[4] = {};
    // The result is the number of sizes filled in, counted from the decimal separator outwards: 3,
    // then 2 for the groups after it.
    ASSERT_EQ(f.GetNumberGroupSizes(sizes), 2u);
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[1], 2);
    // Starts as "?" so that the empty text checked below proves that GetPositiveSign wrote to the
    // buffer.
    wchar_t sign[8] = {L'?'};
    f.GetPositiveSign(sign, 8);
    EXPECT_EQ(std::wstring(sign), L"");
    // Each setting still overrides one convention.
    ASSERT_EQ(f.ApplyNumberConventions(L"es-ES"), eEOk);
    EXPECT_EQ(f.GetMinimumGroupingDigits(), 2);
    // Only the decimal separator changes here. The Spanish minimum of 2 still holds, so 1234.5 has
    // no group separator until the minimum is set to 1 below, and then the Spanish "." appears.
    ASSERT_EQ(f.SetNumberDecimalSeparator(L"'"), eEOk);
    EXPECT_EQ(Formatted(f, 1234.5), L"1234'50 m");
    ASSERT_EQ(f.SetMinimumGroupingDigits(1), eEOk);
    EXPECT_EQ(Formatted(f, 1234.5), L"1.234'50 m");
}

struct GroupingCase {
    int minimum;
    double value;
    const wchar_t* text;
};

// The setting alone, without conventions: Format groups only numbers long
// enough, and Parse takes a separator only where Format writes one.
TEST(AppliedNumberConventionsTest, MinimumGroupingDigitsSetting)
{
    UnitsFormatter f(L"en-US");
    EXPECT_EQ(f.GetMinimumGroupingDigits(), 1);
    // Zero, a negative number and 10 are all out of range, and a refused call must leave the old
    // minimum of 1 in force.
    for (int bad : {0, -1, 10}) {
        EXPECT_EQ(f.SetMinimumGroupingDigits(bad), eEFailed);
    }
    EXPECT_EQ(f.GetMinimumGroupingDigits(), 1);
    // The minimum counts the digits in front of the last group of three. With 3, 12345 has only
    // two and stays whole, while 123456 has three and is grouped. A number that is long enough
    // gets all its separators, as in 1,234,567.
    const GroupingCase cases[] = {
        {1, 1234.5, L"1,234.50 m"},         {2, 1234.5, L"1234.50 m"},
        {2, -12345.5, L"-12,345.50 m"},     {3, 12345.5, L"12345.50 m"},
        {3, 123456.5, L"123,456.50 m"},     {2, 1234567.5, L"1,234,567.50 m"},
    };
    for (const GroupingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " " << c.value);
        ASSERT_EQ(f.SetMinimumGroupingDigits(c.minimum), eEOk);
        EXPECT_EQ(Formatted(f, c.value), c.text);
        double value = 0;
        EXPECT_EQ(f.Parse(c.text, value, kMeter), eEOk);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
    // With the minimum set by hand, "1,234" is refused because Format would write 1234. This is
    // stricter than the es-ES rows of the parse test, where the applied conventions let "1.234,50"
    // be read.
    ASSERT_EQ(f.SetMinimumGroupingDigits(2), eEOk);
    double value = 0;
    EXPECT_NE(f.Parse(L"1,234 m", value, kMeter), eEOk);
    EXPECT_EQ(f.Parse(L"1234 m", value, kMeter), eEOk);
    EXPECT_DOUBLE_EQ(value, 1234);
}

} // namespace
