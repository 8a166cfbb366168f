// Host symbol strings: validation, interleaved writing, and reading the
// numbers back in the base's part order.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/GenericSymbol2.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Checks a host string that has been split into texts and part numbers and laid over a base
// symbol. Text i stands before slot i, a last text may follow the final slot, and the parts list
// says which base part each slot holds. A real one-part unit and a fake two-part base serve as
// bases. The tests cover accepting or refusing a string, writing it, and reading it, where numbers
// arrive in string order and must reach the base in part order.
const DimensionTag kLength(1, 0, 0);

// A two-part base in the manner of feet and inches: part 0 counts twelve
// of part 1. It writes each part as P<part>:<value> and reads x1*12 + x2.
// Layout 1 exists with one part; a failing part code can be set.
class TwoPartBase : public IFormatSymbol {
public:
    // The -1 matches no slot of a valid string, so no part fails until a test names one. A failing
    // part then returns -5, which differs from the wrapper's own -1.
    int failingPart = -1;
    int failureCode = 5;

    // Always fails, so text that comes out of a wrapper on this base must have been built from
    // FormatPart calls.
    int Format(double, const DimensionTag&, wchar_t*, unsigned int,
               UnitsFormatterImp&) const override
    {
        return -1;
    }
    // The result counts the terminator: part 1 with value 7.0 writes P1:7 and returns 5. The cast
    // drops any fraction.
    int FormatPart(int part, double value, const DimensionTag&, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp&) const override
    {
        if (part == failingPart)
            return -failureCode;
        const std::wstring text = L"P" + std::to_wstring(part) + L":" +
                                  std::to_wstring(static_cast<int>(value));
        if (!buffer || capacity < text.size() + 1)
            return -1;
        text.copy(buffer, text.size());
        buffer[text.size()] = L'\0';
        return static_cast<int>(text.size()) + 1;
    }
    // Takes the first two tokens as parts 0 and 1 whatever the string's order was, so a wrapper
    // has to sort them first. With 2 and 6 it gives 2 * 12 + 6 = 30. A result of 1 means refused,
    // with the list unchanged.
    int ParseParts(TokenList& tokens, int layout) const override
    {
        if (layout != 0 || tokens.size() < 2)
            return 1;
        const NumberSymbol* a = TokenAs<const NumberSymbol>(tokens.begin());
        const NumberSymbol* b = TokenAs<const NumberSymbol>(std::next(tokens.begin()));
        if (!a || !b)
            return 1;
        // Computed before the list is edited, because a and b point at symbols that the list may
        // own and free.
        const double total = a->GetValue() * 12 + b->GetValue();
        tokens.Erase(std::next(tokens.begin()));
        tokens.Replace(tokens.begin(), new ResultSymbol(GenericConverter(total, kLength)));
        return 0;
    }
    // Gives the highest index, not a count: 1 means parts 0 and 1, 0 means a single part, and -1
    // means that the layout does not exist.
    int GetLastPartIndex(int layout) const override
    {
        return layout == 0 ? 1 : layout == 1 ? 0 : -1;
    }
    int CreateCustomSymbols(std::vector<CustomSymbol*>&, const std::vector<std::wstring>&,
                            const std::vector<int>&) const override
    {
        return 3;
    }
    const wchar_t* GetText() const override { return L"two"; }
};

class CustomSymbolTest : public ::testing::Test {
protected:
    CustomSymbolTest() : formatter(L"en-US")
    {
        formatter.SetNumericFormat(eNFFixedPoint);
        formatter.SetNumberDecimalPrecision(2);
    }

    UnitsFormatterImp formatter;
    GenericSymbol2 foot{"ft", 0x2017, 0};
    TwoPartBase twoPart;
};

// A valid string names each part of the layout exactly once, in any order, and has as many texts
// as parts or one more. Two parts thus take two or three texts: {0}-{1} has two, {1} in {0} ft has
// three.
TEST_F(CustomSymbolTest, Validation)
{
    struct Row {
        const char* what;
        const IFormatSymbol* base;
        std::vector<std::wstring> texts;
        std::vector<int> parts;
        int layout;
        bool valid;
    };
    // The row with layout 7 covers an edge: if the base answers -1 for the layout, last index plus
    // one is 0, which equals the size of the empty parts list. Comparing counts alone would accept
    // it.
    const std::vector<Row> rows = {
        {"{0} ft on a plain symbol", &foot, {L"", L" ft"}, {0}, 0, true},
        {"{0} alone", &foot, {L""}, {0}, 0, true},
        {"{1} in {0} ft", &twoPart, {L"", L" in ", L" ft"}, {1, 0}, 0, true},
        {"{0}-{1}", &twoPart, {L"", L"-"}, {0, 1}, 0, true},
        {"layout 1 of the two-part base", &twoPart, {L"", L"x"}, {0}, 1, true},
        {"no base", nullptr, {L"", L" ft"}, {0}, 0, false},
        {"{0} {1} on a plain symbol", &foot, {L"", L" ", L""}, {0, 1}, 0, false},
        {"{0} {0} repeats a part", &twoPart, {L"", L" ", L""}, {0, 0}, 0, false},
        {"a part out of range", &twoPart, {L"", L" ", L""}, {0, 2}, 0, false},
        {"a negative part", &twoPart, {L"", L" ", L""}, {-1, 0}, 0, false},
        {"no placeholder, plain", &foot, {L"ft"}, {}, 0, false},
        {"no placeholder, two parts", &twoPart, {L"ft"}, {}, 0, false},
        {"no placeholder, unsupported layout", &foot, {L"ft"}, {}, 7, false},
        {"too many texts", &foot, {L"", L" ", L"ft"}, {0}, 0, false},
        {"too few texts", &twoPart, {L""}, {0, 1}, 0, false},
        {"a layout the base lacks", &foot, {L"", L" ft"}, {0}, 1, false},
    };
    for (const Row& r : rows) {
        CustomSymbol custom(r.base, r.texts, r.parts, r.layout);
        EXPECT_EQ(r.valid, custom.IsValid()) << r.what;
        // A valid symbol keeps both lists in string order, so {1, 0} is not sorted; a refused one
        // holds on to neither.
        if (r.valid) {
            EXPECT_EQ(r.texts, custom.GetTexts()) << r.what;
            EXPECT_EQ(r.parts, custom.GetParts()) << r.what;
        } else {
            EXPECT_TRUE(custom.GetTexts().empty()) << r.what;
            EXPECT_TRUE(custom.GetParts().empty()) << r.what;
        }
        CustomSymbol* made = CustomSymbol::Create(r.base, r.texts, r.parts, r.layout);
        EXPECT_EQ(r.valid, made != nullptr) << r.what;
        delete made;
    }
}

TEST_F(CustomSymbolTest, AnInvalidSymbolRefusesEverything)
{
    CustomSymbol invalid(&foot, {L"", L" ", L""}, {0, 1}, 0);
    ASSERT_FALSE(invalid.IsValid());
    wchar_t buffer[32];
    EXPECT_EQ(-1, invalid.Format(1.0, kLength, buffer, 32, formatter));
    EXPECT_EQ(-1, invalid.FormatPart(0, 1.0, kLength, buffer, 32, formatter));
    TokenList list = tokens::Build({5, &invalid});
    EXPECT_EQ(1, invalid.ParseParts(list, 0));
    TokenList::iterator position = std::next(list.begin());
    EXPECT_EQ(1, invalid.Parse(list, position, true, kLength));
    // Distinct from the -1 that a base gives for a layout it lacks, so the two cases can be told
    // apart.
    EXPECT_EQ(-3, invalid.GetLastPartIndex(0));
    EXPECT_EQ(nullptr, invalid.GetText());
}

// Last index, text and symbol creation come straight from the base, whereas FormatPart first
// translates a string slot into a base part.
TEST_F(CustomSymbolTest, ForwardsToItsBase)
{
    CustomSymbol custom(&twoPart, {L"", L" in ", L" ft"}, {1, 0}, 0);
    ASSERT_TRUE(custom.IsValid());
    EXPECT_EQ(1, custom.GetLastPartIndex(0));
    EXPECT_EQ(-1, custom.GetLastPartIndex(1));
    EXPECT_EQ(std::wstring(L"two"), std::wstring(custom.GetText()));
    std::vector<CustomSymbol*> out;
    EXPECT_EQ(3, custom.CreateCustomSymbols(out, {L"", L"x"}, {0}));
    EXPECT_TRUE(out.empty());

    wchar_t buffer[32];
    // Slot 0 writes base part 1; slots outside the string are refused.
    EXPECT_EQ(5, custom.FormatPart(0, 7.0, kLength, buffer, 32, formatter));
    EXPECT_EQ(std::wstring(L"P1:7"), std::wstring(buffer));
    EXPECT_EQ(-1, custom.FormatPart(2, 7.0, kLength, buffer, 32, formatter));
    EXPECT_EQ(-1, custom.FormatPart(-1, 7.0, kLength, buffer, 32, formatter));
}

// The output alternates text i and slot i, then a last text if there is one. In the fourth row the
// empty text, part 1, " in ", part 0 and " ft" give P1:3 in P0:3 ft. Both parts receive the same
// whole value; splitting it is left to the base.
TEST_F(CustomSymbolTest, WritesTextsAndPartsInStringOrder)
{
    struct Row {
        const IFormatSymbol* base;
        std::vector<std::wstring> texts;
        std::vector<int> parts;
        double value;
        const wchar_t* text;
        // The number writer wants room for a sign that it may leave out, so
        // a real number that ends the text needs one more than its length.
        bool exactRoomSuffices = true;
    };
    const std::vector<Row> rows = {
        {&foot, {L"", L" ft"}, {0}, 2.5 * 0.3048, L"2.50 ft"},
        {&foot, {L"~"}, {0}, 2.5 * 0.3048, L"~2.50", false},
        {&foot, {L"about ", L" ft!"}, {0}, 0.3048, L"about 1.00 ft!"},
        {&twoPart, {L"", L" in ", L" ft"}, {1, 0}, 3.0, L"P1:3 in P0:3 ft"},
        {&twoPart, {L"<", L"|"}, {0, 1}, 4.0, L"<P0:4|P1:4"},
    };
    for (const Row& r : rows) {
        CustomSymbol custom(r.base, r.texts, r.parts, 0);
        ASSERT_TRUE(custom.IsValid()) << r.text;
        const std::wstring expected = r.text;
        std::vector<wchar_t> buffer(64, L'#');
        const int n = custom.Format(r.value, kLength, buffer.data(), 64, formatter);
        EXPECT_EQ(static_cast<int>(expected.size()) + 1, n) << r.text;
        EXPECT_EQ(expected, std::wstring(buffer.data()));

        // Exactly the room for text and terminator works; one less fails
        // and writes nothing past the capacity.
        if (!r.exactRoomSuffices)
            continue;
        const unsigned int exact = static_cast<unsigned int>(expected.size()) + 1;
        std::vector<wchar_t> tight(exact + 1, L'#');
        EXPECT_GT(custom.Format(r.value, kLength, tight.data(), exact, formatter), 0) << r.text;
        EXPECT_EQ(expected, std::wstring(tight.data()));
        std::vector<wchar_t> small(exact, L'#');
        EXPECT_EQ(-1, custom.Format(r.value, kLength, small.data(), exact - 1, formatter))
            << r.text;
        // Only exact - 1 of the elements in small are offered, so its last one is a guard. For
        // 2.50 ft, 7 characters long, exact is 8, the offered capacity 7 and the guard small[7].
        EXPECT_EQ(L'#', small[exact - 1]) << r.text;
    }
}

// The wrapper does not pass the base's code on: a part that fails with -5 still makes Format
// return -1.
TEST_F(CustomSymbolTest, AnyFailedPartFailsWithMinusOne)
{
    CustomSymbol custom(&twoPart, {L"", L" in ", L" ft"}, {1, 0}, 0);
    wchar_t buffer[64];
    twoPart.failingPart = 0; // the second slot
    EXPECT_EQ(-1, custom.Format(3.0, kLength, buffer, 64, formatter));
    // Restored so that the next two failures come from the null buffer and the zero capacity
    // alone.
    twoPart.failingPart = -1;
    EXPECT_EQ(-1, custom.Format(3.0, kLength, nullptr, 64, formatter));
    EXPECT_EQ(-1, custom.Format(3.0, kLength, buffer, 0, formatter));

    // A conversion failure of a plain base comes out as -1 as well.
    CustomSymbol onFoot(&foot, {L"", L" ft"}, {0}, 0);
    EXPECT_EQ(-1, onFoot.Format(3.0, DimensionTag(0, 1, 0), buffer, 64, formatter));
}

// For 6 in 2 ft the parts {1, 0} send the 6 to position 1 and the 2 to position 0, so the base
// reads 2 * 12 + 6 = 30. Left in string order they would give 6 * 12 + 2 = 74. One number too few
// or too many makes the evaluation fail.
TEST_F(CustomSymbolTest, ReadsNumbersInTheBasePartOrder)
{
    CustomSymbol inchesFirst(&twoPart, {L"", L" in ", L" ft"}, {1, 0}, 0);
    CustomSymbol feetFirst(&twoPart, {L"", L"'", L"\""}, {0, 1}, 0);
    CustomSymbol onFoot(&foot, {L"", L" ft"}, {0}, 0);
    struct Row {
        const char* what;
        std::vector<tokens::Tok> tokens;
        bool ok;
        double base;
    };
    const std::vector<Row> rows = {
        {"6 in 2 ft", {6, 2, &inchesFirst}, true, 30},
        {"2'6\"", {2, 6, &feetFirst}, true, 30},
        {"2.5 ft", {2.5, &onFoot}, true, 2.5 * 0.3048},
        {"one number too few", {6, &inchesFirst}, false, 0},
        {"one number too many", {6, 2, 1, &inchesFirst}, false, 0},
        {"too many for a plain base", {1, 2, &onFoot}, false, 0},
        {"nothing before the pattern", {&onFoot}, false, 0},
    };
    for (const Row& r : rows) {
        const tokens::Outcome out = tokens::EvaluateTokens(r.tokens, kLength);
        EXPECT_EQ(r.ok, out.ok) << r.what;
        if (r.ok && out.ok) {
            EXPECT_NEAR(r.base, out.base, 1e-12) << r.what;
        }
    }
}

// A rotation shows the direction of the mapping, which a swap cannot, being its own inverse. With
// 1, 9, 3 and parts {2, 0, 1}, slot k goes to position parts[k] and gives 9, 3, 1; the inverse
// mapping would give 3, 1, 9.
TEST_F(CustomSymbolTest, ReorderingMovesOwnershipWithTheNumbers)
{
    // Three slots, a rotation: the numbers of slots 0, 1, 2 go to list
    // positions 2, 0, 1.
    class ThreePartBase : public TwoPartBase {
    public:
        int GetLastPartIndex(int layout) const override { return layout == 0 ? 2 : -1; }
        // Succeeds without touching the list, so the order the wrapper made stays visible.
        int ParseParts(TokenList&, int) const override { return 0; }
    } base;
    CustomSymbol rotating(&base, {L"a", L"b", L"c"}, {2, 0, 1}, 0);
    ASSERT_TRUE(rotating.IsValid());
    // Passed by address, so the list does not own it. It is declared before the list and therefore
    // outlives it.
    NumberSymbol shared(9, eNSIntegerDigits);
    TokenList list = tokens::Build({1, &shared, 3, &rotating});
    ASSERT_EQ(0, rotating.ParseParts(list, 0));
    std::vector<double> order;
    std::vector<bool> owned;
    for (const ParseToken& t : list) {
        const NumberSymbol* n = tokens::TokenAs<const NumberSymbol>(t);
        order.push_back(n ? n->GetValue() : -1);
        owned.push_back(t.owned);
    }
    EXPECT_EQ((std::vector<double>{9, 3, 1, -1}), order);
    // The false of the shared 9 has moved with it from position 1 to 0. Were the flags left in
    // place, the list would free a stack object and leak the 3.
    EXPECT_EQ((std::vector<bool>{false, true, true, false}), owned);
    // The list dies here: the two owned numbers once each, the shared one
    // never (the sanitizer build checks both).
}

} // namespace
