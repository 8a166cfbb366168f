// The number scanner under default and changed number settings: characters
// read, value and flags, and where a number stops.
#include "Formatter/NumberTokenTable.h"
#include "Formatter/ReadNumber.h"
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/NumberSymbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

struct NumberCase
{
    const wchar_t* text;
    int read;
    double value;
    int flags;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    const std::wstring t(c.text);
    *os << '"' << std::string(t.begin(), t.end()) << '"';
}

constexpr int I = eNSIntegerDigits;
constexpr int F = eNSFractionDigits;
constexpr int D = eNSDecimalSeparator;
constexpr int G = eNSGroupSeparator;
constexpr int X = eNSExponentDigits;
constexpr int Neg = eNSNegativeSign;

class ReadNumberDefaults : public ::testing::TestWithParam<NumberCase>
{
protected:
    UnitsFormatterImp formatter{L"en-US"};
};

TEST_P(ReadNumberDefaults, ReadsOneNumber)
{
    const NumberCase& c = GetParam();
    double value = -777.0;
    int flags = -1;
    EXPECT_EQ(formatter.ReadNumber(c.text, value, flags), c.read);
    if (c.read > 0) {
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(flags, c.flags);
    } else {
        EXPECT_EQ(value, -777.0) << "nothing read, nothing written";
        EXPECT_EQ(flags, -1);
    }
}

const NumberCase kDefaults[] = {
    {L"-12.5e2", 7, -1250.0, Neg | I | D | F | X},
    {L"1,234.5", 7, 1234.5, I | G | D | F},
    {L"1,2,3", 1, 1.0, I},                // a separator stands before a full group only
    {L"1,234,567", 9, 1234567.0, I | G},
    {L"1,5", 1, 1.0, I},
    {L"1,2345", 1, 1.0, I},
    {L"1,234,56", 1, 1.0, I},             // one bad group and none of them count
    {L"5.", 2, 5.0, I | D},
    {L"5e", 1, 5.0, I},
    {L"5e-", 1, 5.0, I},                   // the exponent sign is not counted
    {L"5e-3", 4, 0.005, I | X | eNSExponentNegative},
    {L"5E2", 3, 500.0, I | X},
    {L".5", 2, 0.5, D | F},
    {L"-.5", 3, -0.5, Neg | D | F},
    {L".5e1", 4, 5.0, D | F | X},
    {L"+5", 0, 0, 0},                      // the positive sign is empty
    {L"5-3", 1, 5.0, I},                   // -3 is the next number
    {L"5 m", 1, 5.0, I},
    {L"12m", 2, 12.0, I},
    {L"0.1", 3, 0.1, I | D | F},           // correctly rounded, not 1/10 summed up
    {L"1234.5678", 9, 1234.5678, I | D | F},
    {L"0.001", 5, 0.001, I | D | F},
    {L"1e-400", 6, 0.0, I | X | eNSExponentNegative},
    {L"", 0, 0, 0},
    {L".", 0, 0, 0},
    {L"-", 0, 0, 0},
    {L"--5", 0, 0, 0},
    {L"-.", 0, 0, 0},
    {L"e5", 0, 0, 0},
    {L".e5", 0, 0, 0},
    {L",5", 0, 0, 0},
    {L"m", 0, 0, 0},
    {L"5..", 2, 5.0, I | D},
    {L"1.2.3", 3, 1.2, I | D | F},
    {L"1,", 1, 1.0, I},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadNumberDefaults, ::testing::ValuesIn(kDefaults));

TEST(ReadNumber, NullTextGivesMinusOne)
{
    UnitsFormatterImp formatter(L"en-US");
    double value = 3.0;
    int flags = 9;
    EXPECT_EQ(formatter.ReadNumber(nullptr, value, flags), -1);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(flags, 9);
}

TEST(ReadNumber, HugeInputsStayBounded)
{
    UnitsFormatterImp formatter(L"en-US");
    double value = 0;
    int flags = 0;
    // Far more digits than a double holds, and an exponent that would
    // overflow an int if it were accumulated as one.
    std::wstring digits(5000, L'9');
    EXPECT_EQ(formatter.ReadNumber(digits.c_str(), value, flags), 5000);
    EXPECT_TRUE(std::isinf(value));
    std::wstring fraction = L"0." + std::wstring(400, L'0') + L"1" + std::wstring(400, L'7');
    EXPECT_EQ(formatter.ReadNumber(fraction.c_str(), value, flags), static_cast<int>(fraction.size()));
    EXPECT_EQ(value, 0.0) << "below the smallest double, and never NaN";
    EXPECT_EQ(formatter.ReadNumber(L"1e99999999999999999999", value, flags), 22);
    EXPECT_TRUE(std::isinf(value));
    EXPECT_EQ(formatter.ReadNumber(L"1e-99999999999999999999", value, flags), 23);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(formatter.ReadNumber(L"1e0000000000000000000003", value, flags), 24);
    EXPECT_EQ(value, 1000.0) << "leading zeros of the exponent carry no weight";
}

TEST(ReadNumber, UsesTheFormattersSignsAndSeparators)
{
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetPositiveSign(L"plus");
    formatter.SetNegativeSign(L"~");
    ASSERT_EQ(formatter.SetNumberDecimalSeparator(L","), eEOk);
    ASSERT_EQ(formatter.SetNumberGroupSeparator(L"'"), eEOk);

    struct Case { const wchar_t* text; int read; double value; int flags; };
    const Case cases[] = {
        {L"plus5", 5, 5.0, eNSPositiveSign | I},
        {L"~1'234,5", 8, -1234.5, Neg | I | G | D | F},
        {L"1,5e~2", 6, 0.015, I | D | F | X | eNSExponentNegative},
        {L"1,5eplus2", 9, 150.0, I | D | F | X | eNSExponentPositive},
        {L"-5", 0, 0, 0},        // "-" is no longer a sign
        {L"1.5", 1, 1.0, I},     // nor "." a separator
        {L"plu5", 0, 0, 0},      // a sign is read whole or not at all
    };
    for (const Case& c : cases) {
        double value = -1;
        int flags = -1;
        const std::wstring t(c.text);
        SCOPED_TRACE(std::string(t.begin(), t.end()));
        EXPECT_EQ(formatter.ReadNumber(c.text, value, flags), c.read);
        if (c.read > 0) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_EQ(flags, c.flags);
        }
    }
}

// A group separator is part of the number only before a full group, as the
// group sizes give it; elsewhere the number ends before it and the separator
// is left to the parser (a space, a prime, a comma that reads nothing).
TEST(ReadNumber, GroupSeparatorOnlyBeforeAFullGroup)
{
    struct Case
    {
        const wchar_t* group;
        const wchar_t* decimal;
        std::vector<int> sizes;
        const wchar_t* text;
        int read;
        double value;
    };
    const Case cases[] = {
        {L",", L".", {3}, L"1,234.5", 7, 1234.5},
        {L",", L".", {3}, L"1,5", 1, 1.0},
        {L",", L".", {3}, L"12,34,567", 2, 12.0},
        {L",", L".", {3, 2}, L"12,34,567", 9, 1234567.0},
        {L",", L".", {3, 2}, L"1,234,567", 1, 1.0},
        {L",", L".", {3, 0}, L"12345,678", 9, 12345678.0},
        {L",", L".", {3, 0}, L"12,345,678", 2, 12.0},
        {L",", L".", {0}, L"1,234", 5, 1234.0},   // typed in threes even where none are written
        {L".", L",", {3}, L"1.5", 1, 1.0},
        {L".", L",", {3}, L"1.234,5", 7, 1234.5},
        {L" ", L",", {3}, L"2 1/2", 1, 2.0},       // a mixed number, not 21/2
        {L" ", L",", {3}, L"12 345,5", 8, 12345.5},
        {L" ", L",", {3}, L"5 m", 1, 5.0},
        {L"'", L".", {3}, L"5'3\"", 1, 5.0},      // feet and inches
        {L"'", L".", {3}, L"1'234.5", 7, 1234.5},
        {L"ab", L".", {3}, L"1ab234", 6, 1234.0},
        {L"ab", L".", {3}, L"1ab23", 1, 1.0},
    };
    for (const Case& c : cases) {
        UnitsFormatterImp formatter(L"en-US");
        ASSERT_EQ(formatter.SetNumberDecimalSeparator(c.decimal), eEOk);
        ASSERT_EQ(formatter.SetNumberGroupSeparator(c.group), eEOk);
        ASSERT_EQ(formatter.SetNumberGroupSizes(c.sizes.data(), static_cast<int>(c.sizes.size())), eEOk);
        const std::wstring t(c.text);
        SCOPED_TRACE(std::string(t.begin(), t.end()));
        double value = -1;
        int flags = 0;
        EXPECT_EQ(formatter.ReadNumber(c.text, value, flags), c.read);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST(ReadNumber, ReadsNativeDigits)
{
    UnitsFormatterImp formatter(L"en-US");
    const wchar_t arabicIndic[] = L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669";
    ASSERT_EQ(formatter.SetNativeDigits(arabicIndic), eEOk);
    double value = 0;
    int flags = 0;
    EXPECT_EQ(formatter.ReadNumber(L"\u0661\u0662.\u0665", value, flags), 4);
    EXPECT_DOUBLE_EQ(value, 12.5);
}


bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The quick part of the scanner must read what the full scan reads,
// characters, flags and the double bit for bit (the sign of zero included),
// or leave the text to the scan.
void ExpectPlainAsScan(const UnitsFormatterImp& formatter, const std::wstring& text)
{
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    double plain = -777.0;
    int plainFlags = -1;
    const int read = ReadPlainNumber(formatter.GetNumberTokenTable(), text.c_str(), plain, plainFlags);
    if (read == 0) {
        EXPECT_EQ(plain, -777.0) << "nothing read, nothing written";
        EXPECT_EQ(plainFlags, -1);
        return;
    }
    double scanned = 0.0;
    int scannedFlags = 0;
    EXPECT_EQ(ScanNumber(formatter.GetNumberTokenTable(), text.c_str(), scanned, scannedFlags), read);
    EXPECT_EQ(plainFlags, scannedFlags);
    EXPECT_TRUE(SameBits(plain, scanned)) << plain << " != " << scanned;
}

TEST(ReadPlainNumber, TakesOnlyThePlainShapes)
{
    UnitsFormatterImp formatter(L"en-US");
    struct Case { const wchar_t* text; int read; };
    const Case cases[] = {
        {L"12.5", 4}, {L"-12.5", 5}, {L"0", 1}, {L"-0", 2}, {L"007.250", 7},
        {L"999999999999999", 15}, {L"0.00000000000001", 16},
        {L"12.5 m/s", 4}, {L"5m", 1}, {L"5 1/2", 1}, {L"3/4", 1}, {L"5'3\"", 1}, {L"2(m)", 1},
        {L"1234567890123456", 0},  // sixteen digits: left to the scan
        {L"", 0}, {L"-", 0}, {L"--5", 0}, {L"5-3", 0}, {L"+5", 0},
        {L"12.", 0}, {L"12. m", 0}, {L".5", 0}, {L"-.5", 0}, {L"1.2.3", 0},
        {L"1,234", 0}, {L"1,5", 0}, {L"1e5", 0}, {L"1E5", 0}, {L"2e", 0},
        {L"5\u00A0m", 0}, {L"5\u00B7m", 0}, {L"\u0665", 0}, {L" 5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        double value = -777.0;
        int flags = -1;
        EXPECT_EQ(ReadPlainNumber(formatter.GetNumberTokenTable(), c.text, value, flags), c.read);
        ExpectPlainAsScan(formatter, c.text);
    }
    double value = -777.0;
    int flags = -1;
    EXPECT_EQ(ReadPlainNumber(formatter.GetNumberTokenTable(), nullptr, value, flags), 0);
}

TEST(ReadPlainNumber, FollowsTheFormattersOwnCharacters)
{
    // A comma decimal separator is read; the point, now the group separator,
    // is the scan's to judge, and so are signs and separators longer than one
    // character and digits outside ASCII.
    UnitsFormatterImp comma(L"en-US");
    ASSERT_EQ(comma.SetNumberDecimalSeparator(L","), eEOk);
    ASSERT_EQ(comma.SetNumberGroupSeparator(L"."), eEOk);
    UnitsFormatterImp own(L"en-US");
    own.SetNegativeSign(L"~");
    ASSERT_EQ(own.SetNumberDecimalSeparator(L"<>"), eEOk);
    UnitsFormatterImp native(L"en-US");
    ASSERT_EQ(native.SetNativeDigits(L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"), eEOk);
    UnitsFormatterImp plus(L"en-US");
    plus.SetPositiveSign(L"+");

    struct Case { const UnitsFormatterImp* formatter; const wchar_t* text; int read; };
    const Case cases[] = {
        {&comma, L"-2,5", 4}, {&comma, L"2,5 m", 3}, {&comma, L"2.5", 0}, {&comma, L"2.500", 0},
        {&own, L"~25", 3}, {&own, L"-25", 0}, {&own, L"2<>5", 0}, {&own, L"2<", 0},
        {&native, L"12", 0}, {&native, L"\u0661\u0662", 0},
        {&plus, L"12 m", 2}, {&plus, L"12+", 0}, {&plus, L"+12", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        double value = 0.0;
        int flags = 0;
        EXPECT_EQ(ReadPlainNumber(c.formatter->GetNumberTokenTable(), c.text, value, flags), c.read);
        ExpectPlainAsScan(*c.formatter, c.text);
    }
}

// Random plain numbers of every length the quick part takes, with the point
// anywhere and text after them or not: each must be what the scan reads.
TEST(ReadPlainNumber, ReadsAsTheScanForManyNumbers)
{
    UnitsFormatterImp formatter(L"en-US");
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> digitOf(0, 9);
    const wchar_t* after[] = {L"", L" m", L"/s", L"m"};
    constexpr int kNumbers = 200000;
    int taken = 0;
    for (int n = 0; n < kNumbers; ++n) {
        const int digits = 1 + static_cast<int>(random() % 15);
        const int point = static_cast<int>(random() % (digits + 1)); // digits before the point
        std::wstring text = random() % 2 ? L"-" : L"";
        for (int k = 0; k < digits; ++k) {
            if (k == point && k > 0)
                text += L'.';
            text += static_cast<wchar_t>(L'0' + digitOf(random));
        }
        text += after[random() % std::size(after)];
        double value = 0.0;
        int flags = 0;
        taken += ReadPlainNumber(formatter.GetNumberTokenTable(), text.c_str(), value, flags) > 0 ? 1 : 0;
        ExpectPlainAsScan(formatter, text);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(taken, kNumbers) << "every one of them has the plain shape";
}

} // namespace
