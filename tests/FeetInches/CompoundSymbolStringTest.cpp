// Host symbol strings on the compound symbols, through the formatter: the
// fraction layouts derived from one feet-and-inches string, reordering, and
// the bearing symbol that reads through a string but never writes.
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <iterator>
#include <string>

using namespace norvel::platform::core::units;

namespace {

// A parsing or formatting string is set on a formatter for one symbol id, and text is then read or
// written in that symbol's plain unit. Each test builds its own formatter, so a string set in one
// does not reach the next. Reading tests go through expectReads, while the last two tests write
// with the symbol id passed to Format.
const int kInch = 0x2016;
const int kDegree = 0x8002;

struct ReadCase {
    const wchar_t* text;
    bool ok;
    double inches = 0;
};

// Walks the rows in [begin, end) and stops at the first whose error code is wrong, because the
// ASSERT returns from here. The trace names the text being read.
void expectReads(UnitsFormatterImp& formatter, const ReadCase* begin, const ReadCase* end)
{
    for (const ReadCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(QString::fromWCharArray(c->text).toStdString());
        double value = -1;
        const ErrorCode r = formatter.Parse(c->text, value, kInch);
        ASSERT_EQ(c->ok ? eEOk : eEParseFailed, r);
        if (c->ok) {
            EXPECT_NEAR(c->inches, value, 1e-9);
        }
    }
}

TEST(CompoundSymbolString, FeetFirstStringReadsFractionForms)
{
    UnitsFormatterImp formatter(L"en-US");
    // One string with two placeholders also accepts a fraction in place of the inches or after
    // them. "2 ft 6 1/2 in" is 2 * 12 + 6.5 = 30.5, and a leading minus covers the whole sum.
    ASSERT_EQ(eEOk, formatter.SetSymbolParsingString(0x702016, L"{0} ft {1} in"));
    const ReadCase cases[] = {
        {L"2 ft 6 in", true, 30},
        {L"2 ft 1/2 in", true, 24.5},
        {L"2 ft 6 1/2 in", true, 30.5},
        {L"-2 ft 6 1/2 in", true, -30.5},
        {L"2 ft 6 1/0 in", false},
        {L"2 ft in", false},
    };
    expectReads(formatter, std::begin(cases), std::end(cases));
}

TEST(CompoundSymbolString, InchesFirstStringIsReordered)
{
    UnitsFormatterImp formatter(L"en-US");
    // The placeholder number decides the meaning, not its position: {0} is still feet although it
    // comes second, so "6 in 2 ft" is 2 * 12 + 6 = 30.
    ASSERT_EQ(eEOk, formatter.SetSymbolParsingString(0x802016, L"{1} in {0} ft"));
    const ReadCase cases[] = {
        {L"6 in 2 ft", true, 30},
        {L"1/2 in 2 ft", true, 24.5},
        {L"6 1/2 in 2 ft", true, 30.5},
    };
    expectReads(formatter, std::begin(cases), std::end(cases));
}

TEST(CompoundSymbolString, InchOnlyStringReadsFractions)
{
    UnitsFormatterImp formatter(L"en-US");
    // This symbol has no feet, so its single placeholder stands for the inches, including any
    // fraction.
    ASSERT_EQ(eEOk, formatter.SetSymbolParsingString(0x902016, L"{0} inches"));
    const ReadCase cases[] = {
        {L"30 inches", true, 30},
        {L"3/4 inches", true, 0.75},
        {L"-2 1/2 inches", true, -2.5},
    };
    expectReads(formatter, std::begin(cases), std::end(cases));
}

TEST(CompoundSymbolString, FormattingStringWritesPartsWithoutMarks)
{
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetNumericFormat(eNFFixedPoint);
    // For fractions the precision is a power of two: 4 means sixteenths, so the half inch is 8/16
    // and is reduced to 1/2.
    formatter.SetNumberDecimalPrecision(4);
    ASSERT_EQ(eEOk, formatter.SetSymbolFormattingString(0x702016, L"{0} ft {1} in"));
    wchar_t buffer[64];
    ASSERT_EQ(eEOk, formatter.Format(30.5, kInch, buffer, 64, 0x702016, nullptr));
    EXPECT_EQ(std::wstring(L"2 ft 6 1/2 in"), std::wstring(buffer));
}

TEST(CompoundSymbolString, BearingStringReadsButCannotWrite)
{
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetNumberDecimalPrecision(4);
    ASSERT_EQ(eEOk, formatter.SetSymbolFormattingString(0x508002, L"{0} deg {1} min {2} sec"));
    wchar_t buffer[64];
    // Setting the string succeeds; the refusal comes only when a value is written through it.
    EXPECT_EQ(eEFailed, formatter.Format(30, kDegree, buffer, 64, 0x508002, nullptr));
    // The formatting string is also a way of reading.
    double value = 0;
    ASSERT_EQ(eEOk, formatter.Parse(L"10 deg 30 min 0 sec", value, kDegree));
    EXPECT_NEAR(10.5, value, 1e-12);
    ASSERT_EQ(eEOk, formatter.Parse(L"-10 deg 30 min 0 sec", value, kDegree));
    EXPECT_NEAR(-10.5, value, 1e-12);
}

} // namespace
