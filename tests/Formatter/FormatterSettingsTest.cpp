// Number settings of the formatter: defaults, checks, silent truncation of
// the string getters, the number-token table kept in step, shared handles.
#include "NvUnitsFormatter.h"

#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Takes the getter as a member pointer, so one helper serves all the string settings. The capacity
// counts the terminator, which the getter has to write for the text to end.
std::wstring Read(void (UnitsFormatter::*getter)(wchar_t*, unsigned int) const, const UnitsFormatter& f,
                  unsigned int capacity = 32)
{
    std::vector<wchar_t> buffer(capacity + 1, L'#');
    (f.*getter)(buffer.data(), capacity);
    return std::wstring(buffer.data());
}

// Asks twice: a null pointer returns just the number of sizes, and the second call fills a vector
// of that length.
std::vector<int> GroupSizes(const UnitsFormatter& f)
{
    std::vector<int> sizes(f.GetNumberGroupSizes(nullptr));
    f.GetNumberGroupSizes(sizes.data());
    return sizes;
}

} // namespace

TEST(FormatterSettings, NewFormatterHasFixedDefaults)
{
    // A German locale name is given on purpose: the separators are still a decimal point and a
    // group comma, so the defaults do not follow the locale.
    UnitsFormatter f(L"de-DE");
    EXPECT_EQ(f.GetNumericFormat(), eNFNumber);
    EXPECT_EQ(f.GetNumberDecimalPrecision(), 2);
    EXPECT_EQ(Read(&UnitsFormatter::GetNumberDecimalSeparator, f), L".");
    EXPECT_EQ(Read(&UnitsFormatter::GetNumberGroupSeparator, f), L",");
    EXPECT_EQ(GroupSizes(f), std::vector<int>{3});
    EXPECT_EQ(Read(&UnitsFormatter::GetNegativeSign, f), L"-");
    // Because this string is empty, positive numbers show no sign even though including it is on
    // by default.
    EXPECT_EQ(Read(&UnitsFormatter::GetPositiveSign, f), L"");
    wchar_t digits[10];
    f.GetNativeDigits(digits);
    // GetNativeDigits writes ten elements and no terminator, so the length has to be given.
    EXPECT_EQ(std::wstring(digits, 10), L"0123456789");
    EXPECT_TRUE(f.AllowTwoDigitExponent());
    EXPECT_TRUE(f.IncludePositiveSignInNumber());
    EXPECT_TRUE(f.IncludeNegativeSignInNumber());
    EXPECT_FALSE(f.IncludePositiveSignInExponent());
    EXPECT_TRUE(f.IncludeNegativeSignInExponent());
}

TEST(FormatterSettings, StringGettersCutSilentlyToCapacity)
{
    UnitsFormatter f;
    f.SetNegativeSign(L"--");
    f.SetPositiveSign(L"plus");
    struct Case {
        unsigned int capacity;
        const wchar_t* negative;
        const wchar_t* positive;
    };
    // One element is kept for the terminator: a capacity of 3 cuts "plus" to "pl", and 5 is the
    // first that holds it whole.
    const Case cases[] = {
        {1, L"", L""}, {2, L"-", L"p"}, {3, L"--", L"pl"}, {4, L"--", L"plu"}, {5, L"--", L"plus"}, {9, L"--", L"plus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        EXPECT_EQ(Read(&UnitsFormatter::GetNegativeSign, f, c.capacity), c.negative);
        EXPECT_EQ(Read(&UnitsFormatter::GetPositiveSign, f, c.capacity), c.positive);
    }
    // Capacity 0 and a null buffer write nothing.
    wchar_t untouched[2] = {L'#', 0};
    f.GetNegativeSign(untouched, 0);
    EXPECT_EQ(untouched[0], L'#');
    // There is nothing to compare here; the call only has to return without writing through the
    // null pointer.
    f.GetNegativeSign(nullptr, 5);
}

TEST(FormatterSettings, PrecisionAcceptsZeroToNinetyNine)
{
    UnitsFormatter f;
    const struct {
        int precision;
        ErrorCode result;
        // The rows share one formatter and build on each other: 100 is refused and leaves the 99
        // of the row before. The last row is the smallest int, written as a difference because
        // 2147483648 does not fit an int.
        int after;
    } cases[] = {{0, eEOk, 0}, {99, eEOk, 99}, {100, eEFailed, 99}, {-1, eEFailed, 99}, {7, eEOk, 7},
                 {-2147483647 - 1, eEFailed, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.precision);
        EXPECT_EQ(f.SetNumberDecimalPrecision(c.precision), c.result);
        EXPECT_EQ(f.GetNumberDecimalPrecision(), c.after);
    }
}

TEST(FormatterSettings, GroupSizesAreCheckedAsAWhole)
{
    // A list is accepted when it is not empty, each size is from 0 to 9, and a 0 stands only at
    // the end. So {3, 0} passes, while {0, 3} and {3, 0, 2} do not.
    const struct {
        std::vector<int> sizes;
        ErrorCode result;
    } cases[] = {
        {{3, 2}, eEOk},      {{3, 0}, eEOk},      {{0}, eEOk},          {{9, 1, 9}, eEOk},
        {{}, eEFailed},      {{0, 3}, eEFailed},  {{10}, eEFailed},     {{3, -1}, eEFailed},
        {{3, 0, 2}, eEFailed}, {{-1}, eEFailed},
    };
    for (const auto& c : cases) {
        UnitsFormatter f;
        // Differs from the default {3}, so a refused list that reset the sizes would be noticed as
        // well as one that was partly stored.
        const int before[] = {5, 4};
        ASSERT_EQ(f.SetNumberGroupSizes(before, 2), eEOk);
        SCOPED_TRACE(::testing::PrintToString(c.sizes));
        EXPECT_EQ(f.SetNumberGroupSizes(c.sizes.data(), static_cast<int>(c.sizes.size())), c.result);
        EXPECT_EQ(GroupSizes(f), c.result == eEOk ? c.sizes : std::vector<int>({5, 4}));
    }
    UnitsFormatter f;
    // A null list is refused even though the count claims one size.
    EXPECT_EQ(f.SetNumberGroupSizes(nullptr, 1), eEFailed);
}

TEST(FormatterSettings, SeparatorsRejectNullAndEmpty)
{
    UnitsFormatter f;
    EXPECT_EQ(f.SetNumberDecimalSeparator(L""), eEFailed);
    EXPECT_EQ(f.SetNumberDecimalSeparator(nullptr), eEFailed);
    EXPECT_EQ(f.SetNumberGroupSeparator(nullptr), eEFailed);
    EXPECT_EQ(f.SetNumberGroupSeparator(L""), eEFailed);
    // Four refused calls came before, and neither separator has moved from its default.
    EXPECT_EQ(Read(&UnitsFormatter::GetNumberDecimalSeparator, f), L".");
    EXPECT_EQ(Read(&UnitsFormatter::GetNumberGroupSeparator, f), L",");
    EXPECT_EQ(f.SetNumberDecimalSeparator(L"\x066B"), eEOk);
    EXPECT_EQ(Read(&UnitsFormatter::GetNumberDecimalSeparator, f), L"\x066B");
}

TEST(FormatterSettings, NullSignIsIgnoredAndEmptySignAccepted)
{
    UnitsFormatter f;
    f.SetNegativeSign(nullptr);
    EXPECT_EQ(Read(&UnitsFormatter::GetNegativeSign, f), L"-");
    // Unlike a separator, a sign may be empty; negative numbers are then written without one.
    f.SetNegativeSign(L"");
    EXPECT_EQ(Read(&UnitsFormatter::GetNegativeSign, f), L"");
}

TEST(FormatterSettings, NativeDigitsRejectRepeatsAndNull)
{
    UnitsFormatter f;
    // The repeat is tried at opposite ends here and side by side in the next line, so comparing
    // neighbours alone would not be enough.
    EXPECT_EQ(f.SetNativeDigits(L"0123456780"), eEFailed);
    EXPECT_EQ(f.SetNativeDigits(L"0023456789"), eEFailed);
    EXPECT_EQ(f.SetNativeDigits(nullptr), eEFailed);
    wchar_t digits[10];
    f.GetNativeDigits(digits);
    // A refused set leaves all ten digits as they were, with no part of it stored.
    EXPECT_EQ(std::wstring(digits, 10), L"0123456789");

    const wchar_t arabicIndic[] = L"\x0660\x0661\x0662\x0663\x0664\x0665\x0666\x0667\x0668\x0669";
    EXPECT_EQ(f.SetNativeDigits(arabicIndic), eEOk);
    f.GetNativeDigits(digits);
    EXPECT_EQ(std::wstring(digits, 10), arabicIndic);
}

TEST(FormatterSettings, FlagsAndFormatAreStoredAsGiven)
{
    UnitsFormatter f;
    f.SetIncludePositiveSignInNumber(false);
    f.SetIncludeNegativeSignInNumber(false);
    f.SetIncludePositiveSignInExponent(true);
    f.SetIncludeNegativeSignInExponent(false);
    f.SetAllowTwoDigitExponent(false);
    // No format has the number 7, yet the setter keeps it; formatting with it is what fails.
    f.SetNumericFormat(static_cast<NumberFormat>(7));
    EXPECT_FALSE(f.IncludePositiveSignInNumber());
    EXPECT_FALSE(f.IncludeNegativeSignInNumber());
    EXPECT_TRUE(f.IncludePositiveSignInExponent());
    EXPECT_FALSE(f.IncludeNegativeSignInExponent());
    EXPECT_FALSE(f.AllowTwoDigitExponent());
    EXPECT_EQ(static_cast<int>(f.GetNumericFormat()), 7);
}

TEST(FormatterSettings, CopiesShareOneImplementation)
{
    // Created with new so that the handle can be destroyed while its copies are still in use.
    auto* original = new UnitsFormatter(L"en-US");
    UnitsFormatter copy(*original);
    UnitsFormatter assigned;
    // Drops the implementation this handle was built with and joins the original's, so the change
    // made next is seen through all three.
    assigned = *original;
    original->SetNumberDecimalPrecision(5);
    EXPECT_EQ(copy.GetNumberDecimalPrecision(), 5);
    EXPECT_EQ(assigned.GetNumberDecimalPrecision(), 5);

    // The implementation outlives the handle it was created with.
    delete original;
    copy.SetNegativeSign(L"~");
    wchar_t sign[4];
    // Reads through one handle what was set through another, which shows that the two remaining
    // ones still share after the delete.
    assigned.GetNegativeSign(sign, 4);
    EXPECT_EQ(std::wstring(sign), L"~");

    const UnitsFormatter& self = assigned; // through a reference, as a self-assignment happens in real code
    // Assigning a handle to itself must keep the implementation and its settings.
    assigned = self;
    EXPECT_EQ(assigned.GetNumberDecimalPrecision(), 5);
    UnitsFormatter other;
    // Only the handle assigned to changes: it now reads the default precision 2 of the other
    // formatter, while the copy stays with the shared 5.
    assigned = other;
    EXPECT_EQ(assigned.GetNumberDecimalPrecision(), 2);
    EXPECT_EQ(copy.GetNumberDecimalPrecision(), 5);
}

// --- the number-token table -------------------------------------------------

TEST(NumberTokens, ConstructionEntersDigitsExponentSignsAndSeparators)
{
    UnitsFormatterImp f(L"en-US");
    // A reference to the formatter's own table, so later setter calls show through it without
    // fetching it again.
    const NumberTokenTable& t = f.GetNumberTokenTable();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(t.Find(std::wstring(1, wchar_t(L'0' + k))), k);
    EXPECT_EQ(t.Find(L"e"), eNTExponent);
    EXPECT_EQ(t.Find(L"E"), eNTExponent);
    EXPECT_EQ(t.Find(L""), eNTPositiveSign);
    EXPECT_EQ(t.Find(L"-"), eNTNegativeSign);
    EXPECT_EQ(t.Find(L","), eNTGroupSeparator);
    EXPECT_EQ(t.Find(L"."), eNTDecimalSeparator);

    // The empty positive sign matches everywhere with length 0, below longer entries.
    int length = -1;
    EXPECT_EQ(t.FindLongest(L"x", length), eNTPositiveSign);
    EXPECT_EQ(length, 0);
    // "7" with length 1 beats the empty sign with length 0, so digits are found although the empty
    // string matches too.
    EXPECT_EQ(t.FindLongest(L"7x", length), 7);
    EXPECT_EQ(length, 1);
    // Null gives -1, the same as a string that is not found, and not the empty positive sign.
    EXPECT_EQ(t.FindLongest(nullptr, length), -1);
}

TEST(NumberTokens, SeparatorSetterLeavesAStringAnotherSettingTookOver)
{
    UnitsFormatterImp f(L"en-US");
    const NumberTokenTable& t = f.GetNumberTokenTable();
    // The "." entry passes from the decimal to the group separator, and the "," that the group
    // separator used before is removed.
    ASSERT_EQ(f.SetNumberGroupSeparator(L"."), eEOk);
    EXPECT_EQ(t.Find(L"."), eNTGroupSeparator);
    EXPECT_EQ(t.Find(L","), -1);
    // The old decimal string is ".", but that entry now belongs to the group separator. The setter
    // removes its old string only while the entry is still of its own kind, so "." stays.
    ASSERT_EQ(f.SetNumberDecimalSeparator(L","), eEOk);
    EXPECT_EQ(t.Find(L"."), eNTGroupSeparator);
    EXPECT_EQ(t.Find(L","), eNTDecimalSeparator);
}

TEST(NumberTokens, SignSetterRemovesItsOldStringWhateverItsKind)
{
    UnitsFormatterImp f(L"en-US");
    const NumberTokenTable& t = f.GetNumberTokenTable();
    f.SetPositiveSign(L"+");
    // The default positive sign was the empty string; changing it removes that entry, so it no
    // longer matches everywhere.
    EXPECT_EQ(t.Find(L""), -1);
    EXPECT_EQ(t.Find(L"+"), eNTPositiveSign);
    // The group separator takes "+" over; the sign setter still removes it.
    ASSERT_EQ(f.SetNumberGroupSeparator(L"+"), eEOk);
    EXPECT_EQ(t.Find(L"+"), eNTGroupSeparator);
    f.SetPositiveSign(L"plus");
    EXPECT_EQ(t.Find(L"+"), -1);
    EXPECT_EQ(t.Find(L"plus"), eNTPositiveSign);
    int length = 0;
    // The longest match covers the four characters of the sign and stops before the digit.
    EXPECT_EQ(t.FindLongest(L"plus5", length), eNTPositiveSign);
    EXPECT_EQ(length, 4);
}

TEST(NumberTokens, NativeDigitsReplaceTheOldDigitsAndTakeOverOtherStrings)
{
    UnitsFormatterImp f(L"en-US");
    const NumberTokenTable& t = f.GetNumberTokenTable();
    // A digit glyph equal to the decimal separator takes its entry over.
    ASSERT_EQ(f.SetNativeDigits(L"abcdefghi."), eEOk);
    EXPECT_EQ(t.Find(L"0"), -1);
    EXPECT_EQ(t.Find(L"a"), 0);
    EXPECT_EQ(t.Find(L"."), 9);
    EXPECT_EQ(t.Find(L"e"), 4);
    EXPECT_EQ(t.Find(L"E"), eNTExponent);
    // Going back removes all ten old glyphs, including those that had replaced other entries. The
    // "." is therefore gone as well, as the digit setter does not put the separator back.
    ASSERT_EQ(f.SetNativeDigits(L"0123456789"), eEOk);
    EXPECT_EQ(t.Find(L"a"), -1);
    EXPECT_EQ(t.Find(L"."), -1);
    // "e" was removed with the old digits; nothing enters it again.
    EXPECT_EQ(t.Find(L"e"), -1);
    EXPECT_EQ(t.Find(L"9"), 9);
}

// Callers' elements above 0xFFFF are code points; the formatter keeps and
// writes them as UTF-16 pairs.
TEST(FormatterSettings, ElementsAboveTheBmpBecomeSurrogatePairs)
{
    UnitsFormatterImp f(L"en-US");
    // One element holds the whole code point, which needs a wchar_t wider than 16 bits.
    const wchar_t sign[] = {static_cast<wchar_t>(0x1F53B), 0};
    f.SetNegativeSign(sign);
    // 0x1F53B less 0x10000 is 0xF53B; its upper bits 0x3D give D83D and its lower ten bits 0x13B
    // give DD3B.
    EXPECT_EQ(f.GetNegativeSign(), std::wstring(L"\xD83D\xDD3B"));

    wchar_t digits[10];
    for (int k = 0; k < 10; ++k)
        digits[k] = static_cast<wchar_t>(0x1D7CE + k); // mathematical bold digits
    ASSERT_EQ(f.SetNativeDigits(digits), eEOk);
    wchar_t back[10];
    // Reading back joins each pair again, so the caller gets ten single elements like those passed
    // in.
    f.GetNativeDigits(back);
    EXPECT_EQ(std::wstring(back, 10), std::wstring(digits, 10));
    // The table holds the UTF-16 form, so the digit 1, code point 0x1D7CF, has to be looked up as
    // a pair.
    EXPECT_EQ(f.GetNumberTokenTable().Find(L"\xD835\xDFCF"), 1);

    // Elements that are no code points at all would read as one digit.
    wchar_t invalid[10];
    std::copy(digits, digits + 10, invalid);
    // One above the last code point, 0x10FFFF; the other bad element is negative, so both ends of
    // the range are tried.
    invalid[3] = static_cast<wchar_t>(0x110000);
    invalid[7] = static_cast<wchar_t>(-5);
    EXPECT_EQ(f.SetNativeDigits(invalid), eEFailed);
    f.GetNativeDigits(back);
    EXPECT_EQ(std::wstring(back, 10), std::wstring(digits, 10));

    f.SetNumberDecimalPrecision(0);
    wchar_t buffer[16];
    // Sign, 1 and 0 take two elements each, which makes 6, and the terminator makes 7.
    ASSERT_EQ(f.FormatNumber(-10, buffer, 16, 0), 7);
    EXPECT_EQ(std::wstring(buffer), L"\xD83D\xDD3B\xD835\xDFCF\xD835\xDFCE");
}
