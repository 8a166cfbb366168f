// Writing and reading through the feet-and-inches symbol with a real
// formatter: every instance, the fraction rules, FormatPart and ParseParts
// per layout, custom symbols and buffer limits.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/OperatorSymbols.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/PrimeDoublePrimeSymbol2.h"
#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Symbols are built directly, one per id in the instance table, and are driven with a real
// formatter or with hand-made number tokens. The fixture's write method converts a value to the
// base unit, calls Format or FormatPart and guards the end of the buffer, so the writing tests
// also check for overruns. The ParseParts tests compare the result left in the token list and the
// number of tokens remaining. The custom-symbol tests add host texts on top and delete what
// CreateCustomSymbols hands out.
const int kInch = 0x2016;
const int kSecond = 0x2C001;

// The three flags go to the symbol's constructor in this order: a feet or minutes part, binary
// fractions instead of decimals, and a dash between the parts.
struct Instance {
    int id;
    bool hasFeet, fraction, dash;
};

// The instances the symbol table makes.
const Instance kInstances[] = {
    {0x502016, true, false, false}, {0x602016, true, false, true},
    {0x702016, true, true, false},  {0x802016, true, true, true},
    {0x902016, false, true, false}, {0xA02016, false, true, true},
    {0x52C001, true, false, false},
};

// An id outside the table records a failure and returns null. Callers use the pointer unchecked,
// so new cases need an id listed above.
std::unique_ptr<PrimeDoublePrimeSymbol2> makeSymbol(int id)
{
    for (const Instance& i : kInstances) {
        if (i.id == id)
            return std::make_unique<PrimeDoublePrimeSymbol2>(QStringLiteral("sym"), id, i.hasFeet,
                                                              i.fraction, i.dash);
    }
    ADD_FAILURE() << "no instance " << std::hex << id;
    return nullptr;
}

// The low 20 bits of a symbol id are the id of its unit: 0x702016 gives 0x2016 and 0x52C001 gives
// 0x2C001.
const UnitConverter* converterOf(int id)
{
    return UnitsConfig::GetInstance()->FindConverter(id & 0xFFFFF);
}

// Converts from the symbol's own unit, so the tables can be written in inches or seconds: 30.5 in
// becomes 30.5 * 0.0254 = 0.7747.
double toBase(int id, double value)
{
    double base = 0;
    EXPECT_EQ(0, converterOf(id)->ConvertToBase(value, &base, converterOf(id)->GetDimTag()));
    return base;
}

class FeetInchesFormat : public ::testing::Test {
protected:
    // Fixed-point format keeps the trailing zeros that the decimal rows expect, as in 6.50.
    FeetInchesFormat() : formatter(L"en-US") { formatter.SetNumericFormat(eNFFixedPoint); }

    // Format (part < 0) or FormatPart of value given in the symbol's unit.
    std::wstring write(int id, double value, int precision, int part = -1,
                       unsigned int capacity = 64, int* result = nullptr)
    {
        // The precision stays on the formatter after the call, so it is set anew for every write.
        formatter.SetNumberDecimalPrecision(precision);
        std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(id);
        // One cell more than the symbol is told about. It holds a marker that must survive, which
        // also keeps data() usable when the capacity is 0.
        std::vector<wchar_t> buffer(capacity + 1, L'#');
        const DimensionTag tag = converterOf(id)->GetDimTag();
        const int r = part < 0
            ? symbol->Format(toBase(id, value), tag, buffer.data(), capacity, formatter)
            : symbol->FormatPart(part, toBase(id, value), tag, buffer.data(), capacity, formatter);
        if (result)
            *result = r;
        EXPECT_EQ(L'#', buffer[capacity]) << "wrote past the capacity";
        if (r <= 0)
            return L"<failed>";
        return std::wstring(buffer.data());
    }

    UnitsFormatterImp formatter;
};

struct FormatCase {
    int id;
    double value; // in the symbol's unit
    int precision;
    const wchar_t* written;
};

TEST_F(FeetInchesFormat, WritesEveryInstance)
{
    // At precision 4 fractions are rounded to sixteenths: 11.99 in has 0.99 * 16 = 15.84, rounded
    // to 16, which carries into the inches and then into the feet and gives 1'0". Decimal symbols
    // do not carry, so 11.9999 at precision 2 stays 0'12.00". The sign is written on the first
    // part even when that part is zero, as in -0'6.00".
    const FormatCase cases[] = {
        // Typical values of each instance.
        {0x702016, 30.5, 4, L"2'6 1/2\""},
        {0x802016, 30.5, 4, L"2'-6-1/2\""},
        {0x502016, 30.5, 2, L"2'6.50\""},
        {0x602016, 30.5, 2, L"2'-6.50\""},
        {0x902016, 30.5, 4, L"30 1/2\""},
        {0xA02016, 30.5, 4, L"30-1/2\""},
        {0x52C001, 90.25, 2, L"1'30.25\""},
        {0x502016, -6, 2, L"-0'6.00\""},
        {0x902016, -2.5, 4, L"-2 1/2\""},
        {0x702016, 11.99, 4, L"1'0\""},
        // Zero, carries and their absence.
        {0x702016, 0, 4, L"0'0\""},
        {0x502016, 0, 2, L"0'0.00\""},
        {0x502016, 11.9999, 2, L"0'12.00\""},
        {0x702016, 30.47, 4, L"2'6 1/2\""},
        {0x702016, -30.5, 4, L"-2'6 1/2\""},
        {0x602016, -30.5, 2, L"-2'-6.50\""},
        // Reduction, odd numerators, pure fractions, whole numbers.
        {0x702016, 30.1875, 4, L"2'6 3/16\""},
        {0x702016, 30.75, 4, L"2'6 3/4\""},
        {0x702016, 24.5, 4, L"2'1/2\""},
        {0x802016, 24.5, 4, L"2'-1/2\""},
        {0x802016, 30, 4, L"2'-6\""},
        {0x902016, 0.5, 4, L"1/2\""},
        {0x902016, -0.25, 4, L"-1/4\""},
        {0x902016, 7, 4, L"7\""},
        {0xA02016, 7.125, 3, L"7-1/8\""},
        {0x902016, 2.5, 0, L"3\""},
        {0x902016, 2.3, 1, L"2 1/2\""},
        {0x52C001, 59.999, 2, L"0'60.00\""},
        {0x52C001, 3600, 0, L"60'0\""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " " << c.value << " p"
                                        << c.precision);
        EXPECT_EQ(std::wstring(c.written), write(c.id, c.value, c.precision));
    }
}

TEST_F(FeetInchesFormat, PartsAreWrittenWithoutMarks)
{
    // Part 0 is the feet and part 1 the inches with their fraction. On a symbol without feet the
    // whole value is written, whichever part is asked for. The marks and the dash belong to Format
    // and are absent here.
    struct PartCase {
        int id;
        double value;
        int precision;
        int part;
        const wchar_t* written;
    } cases[] = {
        {0x802016, 30.5, 4, 0, L"2"},
        {0x802016, 30.5, 4, 1, L"6 1/2"}, // a space even for the dash variant
        {0x802016, 30.5, 4, 7, L"6 1/2"}, // no range check beyond part 0
        {0x702016, 24, 4, 1, L"0"},
        {0x702016, 24.25, 4, 1, L"1/4"},
        {0x502016, 30.5, 2, 1, L"6.50"},
        {0x502016, -6, 2, 0, L"-0"},
        {0x52C001, 90.25, 2, 0, L"1"},
        {0x52C001, 90.25, 2, 1, L"30.25"},
        {0x902016, 30.5, 4, 0, L"30 1/2"},
        {0xA02016, 30.5, 4, 0, L"30 1/2"},
        {0x902016, -0.5, 4, 0, L"-1/2"},
        {0x902016, 3, 4, 2, L"3"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " " << c.value
                                        << " part " << c.part);
        int result = 0;
        const std::wstring text = write(c.id, c.value, c.precision, c.part, 64, &result);
        EXPECT_EQ(std::wstring(c.written), text);
        // The count includes the terminator, so callers continue at it.
        EXPECT_EQ(static_cast<int>(text.size()) + 1, result);
    }
}

TEST_F(FeetInchesFormat, CapacityMustHoldTextAndTerminator)
{
    const FormatCase cases[] = {
        {0x702016, 30.5, 4, L"2'6 1/2\""},  {0x802016, 30.5, 4, L"2'-6-1/2\""},
        {0x502016, 30.5, 2, L"2'6.50\""},   {0x602016, 30.5, 2, L"2'-6.50\""},
        {0x902016, 0.5, 4, L"1/2\""},       {0x702016, 0, 4, L"0'0\""},
        {0x502016, -6, 2, L"-0'6.00\""},
    };
    for (const FormatCase& c : cases) {
        // The row 2'6 1/2" has 8 characters, so 9 is the smallest capacity that may succeed.
        const unsigned int exact = static_cast<unsigned int>(std::wcslen(c.written)) + 1;
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " capacity " << exact);
        EXPECT_EQ(std::wstring(c.written), write(c.id, c.value, c.precision, -1, exact));
        // Each smaller capacity down to 0 must be refused with -1 instead of giving a shortened
        // text. The marker check in write runs on these failures too.
        for (unsigned int smaller = 0; smaller < exact; ++smaller) {
            int result = 0;
            write(c.id, c.value, c.precision, -1, smaller, &result);
            EXPECT_EQ(-1, result) << "capacity " << smaller;
        }
    }
}

// A text written into a large buffer takes the short way for parts of two
// digits; into a buffer of exactly its size, the general way. Both must be
// the same text, across the rounding edges of several precisions, the foot
// boundaries, negative values and parts of three digits, with and without
// a positive sign (which the short way must leave to the general one).
TEST_F(FeetInchesFormat, ShortWayForSmallPartsWritesTheGeneralText)
{
    const int fractionSymbols[] = {0x702016, 0x802016, 0x902016, 0xA02016};
    // Setting the sign text alone writes nothing; it appears once the flag in the loop below is
    // switched on.
    formatter.SetPositiveSign(L"+");
    for (bool positiveSign : {false, true}) {
        formatter.SetIncludePositiveSignInNumber(positiveSign);
        int compared = 0;
        for (int id : fractionSymbols) {
            for (int precision : {0, 1, 3, 4, 6}) {
                // A quarter of the smallest fraction: at precision 4 this is 2^-6 = 1/64 against
                // 1/16. The values therefore hit the exact halfway points of rounding as well as
                // both sides of them.
                const double step = std::ldexp(1.0, -precision - 2);
                // Fine steps cover -30 to about 40 and again from about 1180, around 1200 in = 100
                // ft where the feet reach three digits. Coarse steps of 7.03125 cross the range
                // between to keep the run short. All steps are exact in binary, so the sums do not
                // drift off the halfway points.
                for (double value = -30; value <= 1300; value += value > 40 && value < 1180 ? 7.03125 : step) {
                    SCOPED_TRACE(testing::Message() << std::hex << id << std::dec << " precision " << precision
                                                    << " value " << value << " positive sign " << positiveSign);
                    // The default capacity of 64 leaves ample room, and this text then sets the
                    // exact size for the second write.
                    const std::wstring roomy = write(id, value, precision);
                    ASSERT_NE(L"<failed>", roomy);
                    const unsigned int exact = static_cast<unsigned int>(roomy.size()) + 1;
                    EXPECT_EQ(roomy, write(id, value, precision, -1, exact));
                    ++compared;
                }
            }
        }
        // Guards the loops themselves: with a wrong bound or step they could compare almost
        // nothing and still pass.
        EXPECT_GT(compared, 1000);
    }
    // Relies on the positive sign still being switched on from the last pass of the loop. Each of
    // the four numbers gets the sign, numerator and denominator included.
    EXPECT_EQ(L"+2'+6 +1/+2\"", write(0x702016, 30.5, 4));
}

TEST_F(FeetInchesFormat, RefusesNullBufferAndForeignDimension)
{
    std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(0x702016);
    const DimensionTag length = converterOf(kInch)->GetDimTag();
    wchar_t buffer[32];
    EXPECT_EQ(-1, symbol->Format(1.0, length, nullptr, 32, formatter));
    EXPECT_EQ(-1, symbol->FormatPart(0, 1.0, length, nullptr, 32, formatter));
    // A mass cannot be written in inches: the converter's code comes back.
    const DimensionTag mass(0, 1, 0);
    // Only a negative result is required here, since the code comes from the converter, whereas a
    // null buffer must give exactly -1.
    EXPECT_LT(symbol->Format(1.0, mass, buffer, 32, formatter), 0);
    EXPECT_LT(symbol->FormatPart(1, 1.0, mass, buffer, 32, formatter), 0);
}

TEST(FeetInchesSymbol, LayoutsAndTextFollowTheInstance)
{
    auto symbol = std::make_unique<PrimeDoublePrimeSymbol2>(QStringLiteral("ft-in"), 0x802016,
                                                            true, true, true);
    EXPECT_EQ(kInch, symbol->GetUnit());
    EXPECT_STREQ(L"ft-in", symbol->GetText());
    // The index is one less than the count of numbers in a layout. Layout 0 has feet and inches,
    // so 1; layout 2 has feet, whole inches, numerator and denominator, so 3. A layout the symbol
    // lacks gives -1, which for a symbol without fractions starts at layout 1.
    EXPECT_EQ(1, symbol->GetLastPartIndex(0));
    EXPECT_EQ(3, symbol->GetLastPartIndex(2));
    EXPECT_EQ(-1, symbol->GetLastPartIndex(3));
    auto time = std::make_unique<PrimeDoublePrimeSymbol2>(QStringLiteral("min-s"), 0x52C001,
                                                          true, false, false);
    EXPECT_EQ(kSecond, time->GetUnit());
    EXPECT_EQ(-1, time->GetLastPartIndex(1));
}

// The tokens are bare numbers in part order, because ParseParts runs when the texts between them
// have already been matched.
struct ReadCase {
    int id;
    int layout;
    std::vector<tokens::Tok> tokens;
    int result;
    double total; // in the unit
    size_t left;  // tokens left after reading
};

TEST(FeetInchesParseParts, ReadsEachLayout)
{
    // With feet, layout 0 is feet and inches, layout 1 puts numerator and denominator after the
    // feet, and layout 2 has whole inches before the fraction. So {2, 1, 2} in layout 1 is 24 +
    // 1/2 = 24.5, and {-2, 6, 1, 2} in layout 2 is -(24 + 6.5) = -30.5. Without feet the same
    // layouts start at the inches.
    const ReadCase cases[] = {
        {0x502016, 0, {2, 6}, 0, 30, 1},
        {0x52C001, 0, {1, 30}, 0, 90, 1},
        {0x602016, 0, {-2, 6}, 0, -30, 1},
        {0x702016, 0, {2, 6}, 0, 30, 1},
        {0x702016, 1, {2, 1, 2}, 0, 24.5, 1},
        {0x702016, 2, {2, 0, 1, 2}, 0, 24.5, 1},
        {0x802016, 2, {-2, 6, 1, 2}, 0, -30.5, 1},
        {0x902016, 0, {30.5}, 0, 30.5, 1},
        {0x902016, 1, {1, 2}, 0, 0.5, 1},
        {0xA02016, 2, {-2, 1, 2}, 0, -2.5, 1},
        // Later tokens stay for the caller.
        {0x902016, 0, {3, 4}, 0, 3, 2},
        // Refusals leave the list as it was.
        {0x702016, 1, {2, 1, 0}, 1, 0, 3},
        {0x702016, 2, {2, 0, 1, 0}, 1, 0, 4},
        {0x902016, 1, {1, 0}, 1, 0, 2},
        {0x902016, 2, {1, 1, 0}, 1, 0, 3},
        {0x502016, 1, {1, 2, 3}, 1, 0, 3},
        {0x702016, 3, {1, 2, 3, 4, 5}, 1, 0, 5},
        {0x702016, 2, {1, 2, 3}, 1, 0, 3},
        {0x902016, 0, {}, 1, 0, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << " layout " << c.layout);
        std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(c.id);
        TokenList list = tokens::Build(c.tokens);
        ASSERT_EQ(c.result, symbol->ParseParts(list, c.layout));
        // A successful read replaces its numbers with a single result, so the count drops to 1
        // plus any tokens it did not use.
        EXPECT_EQ(c.left, list.size());
        if (c.result == 0) {
            const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
            ASSERT_NE(nullptr, r);
            // The value is carried as the factor of the result's converter, already in the base
            // unit.
            EXPECT_NEAR(toBase(c.id, c.total), r->GetConverter()->GetFactor(), 1e-12);
            EXPECT_EQ(converterOf(c.id)->GetDimTag(), r->GetConverter()->GetDimTag());
        } else if (!list.empty()) {
            // After a refusal the first token must still be a number, which shows that no result
            // was put in its place.
            EXPECT_NE(nullptr, TokenAs<const NumberSymbol>(list.begin()));
        }
    }
}

TEST(FeetInchesParseParts, RefusesTokensThatAreNotNumbers)
{
    DivisionSymbol slash;
    std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(0x702016);
    // Three tokens match the count that layout 1 needs, so the refusal can only come from the
    // operator in the middle.
    TokenList list = tokens::Build({2, &slash, 2});
    EXPECT_EQ(1, symbol->ParseParts(list, 1));
    EXPECT_EQ(3u, list.size());
    // Compares the address, so the very same symbol must still be in its place.
    EXPECT_EQ(&slash, std::next(list.begin())->symbol);
}

// Custom symbols made from a host string split as the setter splits it.
class FeetInchesCustom : public FeetInchesFormat {
protected:
    // The custom symbols belong to the caller. Deleting them here also covers a test that leaves
    // early through a failed ASSERT.
    ~FeetInchesCustom() override
    {
        for (CustomSymbol* s : made)
            delete s;
    }
    std::vector<CustomSymbol*> made;
};

TEST_F(FeetInchesCustom, FractionSymbolsGetThreeLayouts)
{
    std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(0x702016);
    // {0}' {1}"
    ASSERT_EQ(0, symbol->CreateCustomSymbols(made, {L"", L"' ", L"\""}, {0, 1}));
    // One host string yields three symbols because the text between the numbers differs per
    // layout; made[k] must be the one for layout k.
    ASSERT_EQ(3u, made.size());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(k, made[k]->GetLayout());
    // Layout 2 has four numbers and so five texts: the host's texts stay around the outer numbers,
    // and a space and a slash are put in around the numerator.
    EXPECT_EQ((std::vector<std::wstring>{L"", L"' ", L" ", L"/", L"\""}), made[2]->GetTexts());

    // 2' 6 1/2" read through layout 2.
    TokenList list = tokens::Build({2, 6, 1, 2});
    ASSERT_EQ(0, made[2]->ParseParts(list, 2));
    const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
    ASSERT_NE(nullptr, r);
    EXPECT_NEAR(toBase(kInch, 30.5), r->GetConverter()->GetFactor(), 1e-12);

    // Only layout 0 writes; its parts come from FormatPart.
    formatter.SetNumberDecimalPrecision(4);
    wchar_t buffer[32];
    const DimensionTag tag = converterOf(kInch)->GetDimTag();
    // The inches part arrives as "6 1/2" and is set between the host's texts, so the fraction
    // needs no placeholder of its own.
    ASSERT_GT(made[0]->Format(toBase(kInch, 30.5), tag, buffer, 32, formatter), 0);
    EXPECT_EQ(std::wstring(L"2' 6 1/2\""), std::wstring(buffer));
}

TEST_F(FeetInchesCustom, InchesFirstStringIsReorderedOnReading)
{
    std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(0x502016);
    // {1} in {0} ft: one custom symbol, no fraction layouts.
    ASSERT_EQ(0, symbol->CreateCustomSymbols(made, {L"", L" in ", L" ft"}, {1, 0}));
    // This symbol writes decimals, so there is only layout 0.
    ASSERT_EQ(1u, made.size());
    formatter.SetNumberDecimalPrecision(2);
    wchar_t buffer[32];
    const DimensionTag tag = converterOf(kInch)->GetDimTag();
    ASSERT_GT(made[0]->Format(toBase(kInch, 30), tag, buffer, 32, formatter), 0);
    EXPECT_EQ(std::wstring(L"6.00 in 2 ft"), std::wstring(buffer));

    // The numbers stand in the order of the text, inches first. Reading must put them back into
    // part order: 2 * 12 + 6 = 30, where the unsorted pair would give 6 * 12 + 2 = 74.
    TokenList list = tokens::Build({6, 2});
    ASSERT_EQ(0, made[0]->ParseParts(list, 0));
    const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
    ASSERT_NE(nullptr, r);
    EXPECT_NEAR(toBase(kInch, 30), r->GetConverter()->GetFactor(), 1e-12);
}

TEST_F(FeetInchesCustom, MinutesAndSecondsCountSixtyPerMinute)
{
    std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(0x52C001);
    ASSERT_EQ(0, symbol->CreateCustomSymbols(made, {L"", L" min ", L" s"}, {0, 1}));
    // 1 min 30 s is 60 + 30 = 90; counting twelve to the first part, as for feet, would give 42.
    TokenList list = tokens::Build({1, 30});
    ASSERT_EQ(0, made[0]->ParseParts(list, 0));
    const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
    ASSERT_NE(nullptr, r);
    EXPECT_NEAR(toBase(kSecond, 90), r->GetConverter()->GetFactor(), 1e-12);
}

TEST_F(FeetInchesCustom, StringsThatDoNotFitAreRefusedWithNothingHandedOut)
{
    // Every row has one text more than it has parts, so each is refused for its placeholders and
    // not for a mismatch in the counts.
    struct Bad {
        int id;
        std::vector<std::wstring> texts;
        std::vector<int> parts;
    } cases[] = {
        {0x702016, {L"", L" ", L""}, {0, 0}}, // repeated part
        {0x702016, {L"ft"}, {}},              // no placeholder
        {0x902016, {L"", L" ", L""}, {0, 1}}, // two parts on an inch-only symbol
        {0x502016, {L"", L""}, {0}},          // one part on a feet symbol
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        std::unique_ptr<PrimeDoublePrimeSymbol2> symbol = makeSymbol(c.id);
        // A null entry stands in for old content: it shows whether the vector is emptied, and the
        // fixture can delete it without harm if it is not.
        made.assign(1, nullptr); // out is emptied, never appended to
        EXPECT_EQ(1, symbol->CreateCustomSymbols(made, c.texts, c.parts));
        EXPECT_TRUE(made.empty());
    }
}

} // namespace
