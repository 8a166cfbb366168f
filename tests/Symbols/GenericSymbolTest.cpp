// Plain unit symbols: writing number, optional space and text within the
// caller's capacity, the single part and layout, and reading one number.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperatorSymbols.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/GenericSymbol2.h"
#include "Symbols/LinearSymbol2.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Checks plain unit symbols in both directions. A base value is converted to the unit and written
// as number, optional space and text into a buffer of limited capacity; in parsing, the leading
// number token is replaced by a quantity in base units. Length units, which need only a factor,
// and Celsius, which also has an offset, share several of the checks. The last test covers making
// custom symbols from a plain one, whose objects the caller must delete.
const DimensionTag kLength(1, 0, 0);
const DimensionTag kTemperature(0, 0, 0, 0, 1);
constexpr double kFoot = 0.3048;

class GenericSymbolTest : public ::testing::Test {
protected:
    GenericSymbolTest() : formatter(L"en-US")
    {
        formatter.SetNumericFormat(eNFFixedPoint);
        formatter.SetNumberDecimalPrecision(2);
    }

    /// Format into a buffer of the given capacity; the text when it worked.
    std::wstring Write(const IFormatSymbol& symbol, double base, const DimensionTag& tag,
                       unsigned int capacity, int* result = nullptr)
    {
        // One element more than is offered serves as a guard against overruns. It also keeps
        // data() non-null at capacity 0, so that case tests the capacity and not a null pointer.
        std::vector<wchar_t> buffer(capacity + 1, L'#');
        const int r = symbol.Format(base, tag, buffer.data(), capacity, formatter);
        if (result)
            *result = r;
        // An empty string stands for failure; the code itself goes out through result.
        if (r <= 0)
            return std::wstring();
        EXPECT_EQ(L'#', buffer[capacity]) << "wrote past the capacity";
        return std::wstring(buffer.data());
    }

    UnitsFormatterImp formatter;
    GenericSymbol2 metre{"m", 0x2001, 0};
    // kAttached leaves out the space between number and text: 5.00' here, against 12.50 m for a
    // symbol without it.
    GenericSymbol2 foot{"'", 0x2017, SimpleFormatSymbol2::kAttached};
    LinearSymbol2 celsius{"\u00B0C", 0x2A002, 0x2A001, SimpleFormatSymbol2::kAttached};
    LinearSymbol2 celsiusSpaced{"\u00B0C", 0x2A002, 0x2A001, 0};
};

// The values are in base units: 5 * 0.3048 = 1.524 becomes 5.00', and 293.15 becomes 293.15 -
// 273.15 = 20.00 degrees. Rounding to two decimals turns -0.126 into -0.13.
TEST_F(GenericSymbolTest, WritesNumberSpaceAndText)
{
    struct Row {
        const IFormatSymbol* symbol;
        double base;
        DimensionTag tag;
        const wchar_t* text;
    };
    const Row rows[] = {
        {&metre, 12.5, kLength, L"12.50 m"},
        {&foot, 5 * kFoot, kLength, L"5.00'"},
        {&celsius, 293.15, kTemperature, L"20.00\u00B0C"},
        {&celsiusSpaced, 293.15, kTemperature, L"20.00 \u00B0C"},
        {&metre, -0.126, kLength, L"-0.13 m"},
    };
    for (const Row& r : rows) {
        int result = 0;
        EXPECT_EQ(std::wstring(r.text), Write(*r.symbol, r.base, r.tag, 64, &result));
        EXPECT_GT(result, 0);
    }
}

TEST_F(GenericSymbolTest, CapacityMustHoldEverythingAndTheTerminator)
{
    const std::wstring full = L"12.50 m";
    // 12.50 m has 7 characters, so 8 is the smallest capacity that works and the loop below tries
    // 0 to 7.
    const unsigned int exact = static_cast<unsigned int>(full.size()) + 1;
    int result = 0;
    EXPECT_EQ(full, Write(metre, 12.5, kLength, exact, &result));
    EXPECT_GT(result, 0);

    // Each shorter capacity fails, whether the number, the space or the
    // text is what no longer fits.
    for (unsigned int capacity = 0; capacity < exact; ++capacity) {
        Write(metre, 12.5, kLength, capacity, &result);
        EXPECT_EQ(-1, result) << "capacity " << capacity;
    }
    EXPECT_EQ(-1, metre.Format(12.5, kLength, nullptr, 64, formatter));
}

TEST_F(GenericSymbolTest, ConversionFailuresAreReportedAsNegativeCodes)
{
    wchar_t buffer[32];
    // A mass given to a length symbol: its converter refuses with code 1.
    EXPECT_EQ(-1, metre.Format(3.0, DimensionTag(0, 1, 0), buffer, 32, formatter));
    EXPECT_EQ(-1, metre.FormatPart(0, 3.0, DimensionTag(0, 1, 0), buffer, 32, formatter));
    // Building a symbol whose unit has no converter succeeds; the refusal comes when a value is to
    // be written.
    GenericSymbol2 unknown("?", 0x2FFF, 0);
    EXPECT_EQ(nullptr, unknown.GetConverter());
    EXPECT_EQ(-1, unknown.Format(3.0, kLength, buffer, 32, formatter));
}

// FormatPart writes the bare number without space or unit text, so a custom string can put its own
// texts around it. The 5 counts four characters and the terminator.
TEST_F(GenericSymbolTest, OnePartInOneLayout)
{
    wchar_t buffer[32];
    const int n = metre.FormatPart(0, 2.5, kLength, buffer, 32, formatter);
    EXPECT_EQ(5, n) << "2.50 and its terminator";
    EXPECT_EQ(std::wstring(L"2.50"), std::wstring(buffer));
    for (const IFormatSymbol* s : {static_cast<const IFormatSymbol*>(&metre),
                                   static_cast<const IFormatSymbol*>(&celsius)}) {
        EXPECT_EQ(-1, s->FormatPart(1, 2.5, kLength, buffer, 32, formatter));
        EXPECT_EQ(-1, s->FormatPart(-1, 2.5, kLength, buffer, 32, formatter));
        EXPECT_EQ(0, s->GetLastPartIndex(0));
        EXPECT_EQ(-1, s->GetLastPartIndex(1));
        EXPECT_EQ(-1, s->GetLastPartIndex(-1));
    }
}

// The display text is what GetText returns, but Format does not write it: 3.0 gives 3.00 and not
// 3.00 unitless. With a null display pointer GetText falls back to the symbol text.
TEST_F(GenericSymbolTest, DisplayTextOfTheDimensionlessSymbol)
{
    const QString display = "unitless";
    GenericSymbolEx2 bare("", 0x1001, SimpleFormatSymbol2::kAttached, &display);
    EXPECT_EQ(std::wstring(L"3.00"), Write(bare, 3.0, DimensionTag(), 32));
    EXPECT_EQ(std::wstring(L"unitless"), std::wstring(bare.GetText()));
    EXPECT_TRUE(bare.HasDisplayText());

    GenericSymbolEx2 plain("x", 0x1001, 0, nullptr);
    EXPECT_FALSE(plain.HasDisplayText());
    EXPECT_EQ(std::wstring(L"x"), std::wstring(plain.GetText()));
}

TEST_F(GenericSymbolTest, TextIsTakenUpToItsFirstNul)
{
    // The explicit length 5 keeps the NUL and the letters after it in the QString, so the cut has
    // to happen in the symbol.
    GenericSymbol2 cut(QString::fromUtf16(u"ab\0cd", 5), 0x2001, 0);
    EXPECT_EQ(std::wstring(L"ab"), std::wstring(cut.GetText()));
    EXPECT_EQ(std::wstring(L"1.00 ab"), Write(cut, 1.0, kLength, 32));
}

// Only the first token is converted: in 5 / 2 the 5 becomes 5 * 0.3048 = 1.524 with the length
// tag, while the slash and the 2 stay in the list.
TEST_F(GenericSymbolTest, ParsePartsTurnsTheFirstNumberIntoTheQuantity)
{
    using tokens::Build;
    DivisionSymbol slash;

    TokenList list = Build({5, &slash, 2});
    EXPECT_EQ(0, foot.ParseParts(list, 0));
    ASSERT_EQ(3u, list.size()) << "later tokens are left";
    const ResultSymbol* result = TokenAs<const ResultSymbol>(list.begin());
    ASSERT_NE(nullptr, result);
    EXPECT_NEAR(5 * kFoot, result->GetConverter()->GetFactor(), 1e-12);
    EXPECT_EQ(kLength, result->GetConverter()->GetDimTag());

    // Another layout, an empty list or a leading non-number: refused, and
    // the list is as it was.
    TokenList other = Build({5});
    EXPECT_EQ(1, foot.ParseParts(other, 1));
    EXPECT_NE(nullptr, TokenAs<const NumberSymbol>(other.begin()));
    TokenList empty;
    EXPECT_EQ(1, foot.ParseParts(empty, 0));
    TokenList leadingOperator = Build({&slash, 5});
    EXPECT_EQ(1, foot.ParseParts(leadingOperator, 0));
    EXPECT_EQ(&slash, leadingOperator.begin()->symbol);
    EXPECT_EQ(2u, leadingOperator.size());

    // The linear symbol reads its custom number as an absolute temperature.
    TokenList warm = Build({20});
    EXPECT_EQ(0, celsius.ParseParts(warm, 0));
    // The offset counts when reading too: 20 + 273.15 = 293.15.
    EXPECT_NEAR(293.15,
                TokenAs<const ResultSymbol>(warm.begin())->GetConverter()->GetFactor(), 1e-9);
}

TEST_F(GenericSymbolTest, CreateCustomSymbolsGivesOneOfLayoutZero)
{
    std::vector<CustomSymbol*> out;
    EXPECT_EQ(0, metre.CreateCustomSymbols(out, {L"", L" metres"}, {0}));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(0, out[0]->GetLayout());
    EXPECT_EQ(static_cast<const IFormatSymbol*>(&metre), out[0]->GetBase());
    // Kept aside because the refused call below empties the vector without deleting, which would
    // leave no pointer to free the object by.
    CustomSymbol* first = out[0];

    // A string that does not fit: 1, and the vector is emptied (not freed).
    EXPECT_EQ(1, metre.CreateCustomSymbols(out, {L"", L" ", L""}, {0, 1}));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(1, celsius.CreateCustomSymbols(out, {L"deg"}, {}));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(0, celsius.CreateCustomSymbols(out, {L"", L"C"}, {0}));
    ASSERT_EQ(1u, out.size());
    delete out[0];
    delete first;
}

} // namespace
