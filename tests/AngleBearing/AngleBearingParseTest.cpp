// The compound notations read from text through a formatter: the symbol
// table's built-in marks and letters, the tokenizer and the evaluation
// together, and what the compound symbols write read back.
#include "Formatter/UnitsFormatterImp.h"
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"
#include "Symbols/PrimeDoublePrimeSymbol2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace norvel::platform::core::units;

namespace {

const int kDegree = 0x8002;
const int kArcSecond = 0x8009;
const int kInch = 0x2016;
const int kFoot = 0x2017;
const int kSecond = 0x2C001;
const int kGram = 0x5002;
const int kGrad = 0x8004;
const int kDay = 0x2C018;

// Text and unit go to the parser together, since the unit decides what an ambiguous letter or
// prime means. The value is not looked at when ok is false.
struct ParseCase {
    const wchar_t* text;
    int unit;
    bool ok;
    double value = 0; // in unit
};

TEST(AngleBearingParse, CompoundNotationsFromText)
{
    // One formatter serves all rows, so a row that left something behind could upset the next.
    UnitsFormatterImp formatter(L"en-US");
    // Typographic marks (U+2032, U+2033) and the plain quotes of a keyboard must read alike. "5 g"
    // stands twice with different units, gram and grad, to show that the unit asked for settles
    // the meaning.
    const ParseCase cases[] = {
        {L"12\u00B030\u203215\u2033", kArcSecond, true, 45015},
        {L"-12\u00B030'15\"", kArcSecond, true, -45015},
        {L"45d30'", kDegree, true, 45.5},
        {L"N 45\u00B030\u2032 E", kDegree, true, 44.5},
        {L"N45\u00B0E", kDegree, true, 45},
        {L"S 12\u00B030' W", kDegree, true, -102.5},
        {L"N", kDegree, true, 90},
        {L"W", kDegree, true, 180},
        {L"5\u2032-3 1/2\u2033", kInch, true, 63.5},
        {L"5'3\"", kInch, true, 63},
        {L"-5'3\"", kInch, true, -63},
        {L"5' 3\"", kInch, true, 63},
        {L"5 - 3/4\"", kInch, true, 5.75},
        {L"30'", kFoot, true, 30},
        {L"1'30\"", kSecond, true, 90},
        {L"5 g", kGram, true, 5},
        {L"5 g", kGrad, true, 5},
        {L"5 d", kDay, true, 5},
        {L"45\u00B0 30'", kDegree, true, 45.5},
        {L"N 95\u00B0E", kDegree, false},
        {L"3/0\"", kInch, false},
        {L"45\u00B0", kInch, false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.unit);
        // A value no row expects: it must still be there after a refusal, as a failed Parse may
        // not touch its output.
        double value = -12345;
        const ErrorCode r = formatter.Parse(c.text, value, c.unit);
        // Stops the test at the first wrong code; the trace above names the row by its unit only,
        // in the hex form of the constants.
        ASSERT_EQ(c.ok ? eEOk : eEParseFailed, r);
        if (c.ok) {
            EXPECT_NEAR(c.value, value, 1e-9 * std::fabs(c.value) + 1e-9);
        } else {
            EXPECT_EQ(-12345, value);
        }
    }
}

TEST(AngleBearingParse, BearingReferenceIsPerText)
{
    UnitsFormatterImp formatter(L"en-US");
    double value = 0;
    ASSERT_EQ(eEOk, formatter.Parse(L"N 10\u00B030' W", value, kDegree));
    // 90 for north plus 10.5 towards west.
    EXPECT_NEAR(100.5, value, 1e-9);
    // No quadrant letter in this text, whatever the previous text said: the
    // side letter has nothing to count from.
    value = -12345;
    // Must be the same formatter as above, or a reference kept in it would go unnoticed.
    EXPECT_EQ(eEParseFailed, formatter.Parse(L"10\u00B030' W", value, kDegree));
    EXPECT_EQ(-12345, value);
}

// What the compound symbols write is read back by the ordinary parser.
TEST(AngleBearingParse, WrittenTextReadsBack)
{
    UnitsFormatterImp formatter(L"en-US");
    formatter.SetNumericFormat(eNFFixedPoint);
    // The id picks the symbol class and its flags in the switch below. The precision has to be
    // enough to write the value without loss, since it is compared to 1e-9 afterwards: 90.25
    // seconds leaves 30.25 after the minute and so needs two decimals.
    struct RoundTrip {
        int id;
        double value; // in the unit
        int precision;
    } cases[] = {
        {0x502016, 30.5, 2},  {0x602016, 30.5, 2},  {0x702016, 30.5, 4}, {0x802016, 30.5, 4},
        {0x902016, 30.5, 4},  {0xA02016, 30.5, 4},  {0x52C001, 90.25, 2}, {0x502016, -6, 2},
        {0x902016, -2.5, 4},  {0x802016, -30.25, 4}, {0x408002, 12.5, 4}, {0x408002, -12.5, 6},
        {0x608002, 12.3456, 6}, {0x508002, 120.25, 2}, {0x508002, -45.5, 2},
        {0x508002, -135, 4}, {0x508002, -90, 2}, {0x508002, 180, 0},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " " << c.value);
        formatter.SetNumberDecimalPrecision(c.precision);
        std::unique_ptr<IFormatSymbol> symbol;
        // The low five hex digits of an id are its unit: 0x502016 gives 0x2016, the inch, and
        // 0x52C001 gives 0x2C001, the second.
        const int unit = (c.id & 0xFF000) == 0x8000 ? kDegree : c.id & 0xFFFFF;
        switch (c.id) {
        case 0x408002: symbol.reset(new DegreePrimeDoublePrimeSymbol2(QString(), false, true)); break;
        case 0x508002: symbol.reset(new DegreePrimeDoublePrimeSymbol2(QString(), true, true)); break;
        case 0x608002: symbol.reset(new DegreePrimeDoublePrimeSymbol2(QString(), false, false)); break;
        // Handles the inch ids and 0x52C001 alike. The latter gets feet set, without fraction or
        // dash, as it matches none of the exceptions and lies below the fraction range.
        default: {
            const bool feet = c.id != 0x902016 && c.id != 0xA02016;
            const bool fraction = c.id >= 0x702016 && c.id <= 0xA02016;
            const bool dash = c.id == 0x602016 || c.id == 0x802016 || c.id == 0xA02016;
            symbol.reset(new PrimeDoublePrimeSymbol2(QString(), c.id, feet, fraction, dash));
        }
        }
        const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
        double base = 0;
        // Format() takes a base value together with its dimension, so the row's value is converted
        // first.
        ASSERT_EQ(0, converter->ConvertToBase(c.value, &base, converter->GetDimTag()));
        wchar_t text[64];
        ASSERT_GT(symbol->Format(base, converter->GetDimTag(), text, 64, formatter), 0);
        // Added once the text exists, so that a failure to read it back shows what was written.
        SCOPED_TRACE(testing::Message() << "text " << QString::fromWCharArray(text).toStdString());
        double value = 0;
        // Reads with the row's own unit, which makes the result directly comparable with the value
        // the row started from.
        ASSERT_EQ(eEOk, formatter.Parse(text, value, unit));
        EXPECT_NEAR(c.value, value, 1e-9);
    }
}

} // namespace
