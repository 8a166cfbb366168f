// The symbol class family and the token list: one ISymbol per object,
// deletion through any interface, conversions between the sides, and the
// ownership rule of token entries.
#include "Parser/NumberSymbol.h"
#include "Parser/OperatorSymbols.h"
#include "Symbols/IFormatSymbol.h"
#include "Symbols/IParseSymbol.h"
#include "Symbols/TokenList.h"

#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Counts its destructions; one object serves both sides.
class DualSymbol : public IParseSymbol, public IFormatSymbol {
public:
    // The counter is written by the destructor, so it must outlive the symbol. The tests declare
    // their counters before the symbols and lists that use them.
    explicit DualSymbol(int* destroyed) : m_destroyed(destroyed) {}
    ~DualSymbol() override { ++*m_destroyed; }

    // Takes one token by moving the caller's position on without looking at the list, so position
    // must name a real token and not the end.
    int Parse(TokenList&, TokenList::iterator& position, bool, const DimensionTag&) const override
    {
        ++position;
        return 0;
    }
    int Format(double, const DimensionTag&, wchar_t*, unsigned int,
               UnitsFormatterImp&) const override
    {
        return -1;
    }
    int FormatPart(int, double, const DimensionTag&, wchar_t*, unsigned int,
                   UnitsFormatterImp&) const override
    {
        return -1;
    }
    int ParseParts(TokenList&, int) const override { return 1; }
    int GetLastPartIndex(int) const override { return -1; }
    int CreateCustomSymbols(std::vector<CustomSymbol*>&, const std::vector<std::wstring>&,
                            const std::vector<int>&) const override
    {
        return 3;
    }
    const wchar_t* GetText() const override { return L"dual"; }

private:
    int* m_destroyed;
};

// A parse-only symbol that counts its destructions.
class CountedSymbol : public IParseSymbol {
public:
    // The same counter may be given to several symbols, which then add up their destructions in
    // it.
    explicit CountedSymbol(int* destroyed) : m_destroyed(destroyed) {}
    ~CountedSymbol() override { ++*m_destroyed; }
    int Parse(TokenList&, TokenList::iterator& position, bool, const DimensionTag&) const override
    {
        ++position;
        return 0;
    }

private:
    int* m_destroyed;
};

static_assert(std::is_abstract<ISymbol>::value && std::is_abstract<IParseSymbol>::value &&
                  std::is_abstract<IFormatSymbol>::value,
              "the interfaces cannot be instantiated");
// Without a virtual destructor in the root, deleting a derived symbol through an interface pointer
// would be undefined behaviour.
static_assert(std::has_virtual_destructor<ISymbol>::value,
              "symbols are deleted through any interface pointer");

TEST(SymbolFamily, BothSidesShareOneISymbol)
{
    int destroyed = 0;
    DualSymbol dual(&destroyed);
    // Each pointer reaches the root by its own side. If each interface carried its own ISymbol,
    // the object would hold two of them and the addresses would differ.
    ISymbol* viaParse = static_cast<IParseSymbol*>(&dual);
    ISymbol* viaFormat = static_cast<IFormatSymbol*>(&dual);
    EXPECT_EQ(viaParse, viaFormat);
}

TEST(SymbolFamily, DeletingThroughAnyInterfaceDestroysOnce)
{
    enum Via { Parse, Format, Root };
    for (Via via : {Parse, Format, Root}) {
        // A fresh counter for each round keeps the expected value at 1 whichever interface is
        // used.
        int destroyed = 0;
        DualSymbol* dual = new DualSymbol(&destroyed);
        switch (via) {
        case Parse: delete static_cast<IParseSymbol*>(dual); break;
        case Format: delete static_cast<IFormatSymbol*>(dual); break;
        // The root is reached by way of the parse side, so this delete starts from a pointer two
        // conversions away from the concrete type.
        case Root: delete static_cast<ISymbol*>(static_cast<IParseSymbol*>(dual)); break;
        }
        // A count of 0 would mean that the concrete destructor was not reached through the chosen
        // interface.
        EXPECT_EQ(1, destroyed) << "via " << via;
    }
}

TEST(SymbolFamily, ConversionsBetweenSides)
{
    int destroyed = 0;
    DualSymbol dual(&destroyed);
    DivisionSymbol division;
    NumberSymbol number(5, eNSIntegerDigits);

    // The two sides are joined only in the concrete object, so going from one to the other needs
    // its real type. The expected addresses come from plain upcasts of that object.
    IParseSymbol* parseSide = &dual;
    EXPECT_EQ(static_cast<IFormatSymbol*>(&dual), SymbolCast<IFormatSymbol>(parseSide));
    IFormatSymbol* formatSide = &dual;
    EXPECT_EQ(static_cast<IParseSymbol*>(&dual), SymbolCast<IParseSymbol>(formatSide));

    // Not format-capable, or of another concrete kind: a normal null outcome.
    EXPECT_EQ(nullptr, SymbolCast<IFormatSymbol>(static_cast<IParseSymbol*>(&division)));
    EXPECT_EQ(nullptr, SymbolCast<NumberSymbol>(static_cast<IParseSymbol*>(&division)));
    // The target may also be a concrete class. The result is then the address of the whole object,
    // even though the argument points to its parse side.
    EXPECT_EQ(&number, SymbolCast<NumberSymbol>(static_cast<IParseSymbol*>(&number)));
    // The typed null gives the call a source type, which a bare nullptr would not.
    EXPECT_EQ(nullptr, SymbolCast<IFormatSymbol>(static_cast<IParseSymbol*>(nullptr)));
}

TEST(TokenList, OwnedSymbolsDieWithTheirTokenSharedOnesNever)
{
    int ownedGone = 0;
    int sharedGone = 0;
    // Lives on the stack and outside the inner block, so it is still there when the list dies. A
    // delete by the list would be invalid as well as miscounted.
    CountedSymbol shared(&sharedGone);
    {
        TokenList list;
        // The second argument says who owns the symbol: with true the list deletes it together
        // with its token.
        TokenList::iterator a = list.Append(new CountedSymbol(&ownedGone), true);
        list.Append(&shared, false);
        list.Append(new CountedSymbol(&ownedGone), true);
        TokenList::iterator d = list.Append(&shared, false);

        list.Erase(a);
        EXPECT_EQ(1, ownedGone);
        // This token and the second one point at the same symbol. Erasing one entry leaves the
        // other usable, because neither owns it.
        list.Erase(d);
        EXPECT_EQ(0, sharedGone);
        // Four were appended and two erased, which leaves the second token (shared) and the third
        // (owned).
        EXPECT_EQ(2u, list.size());
    }
    // The list died holding one owned and one shared symbol.
    EXPECT_EQ(2, ownedGone);
    EXPECT_EQ(0, sharedGone);
}

TEST(TokenList, ReplaceDeletesOnlyAnOwnedPredecessor)
{
    int gone = 0;
    // Declared before the list so that the list is destroyed first. The counter stands before both
    // because this symbol also adds to it when the test ends.
    CountedSymbol shared(&gone);
    TokenList list;
    TokenList::iterator it = list.Append(new CountedSymbol(&gone), true);

    CountedSymbol* second = new CountedSymbol(&gone);
    // Without a third argument the new symbol becomes owned, as its deletion by a later Replace
    // shows.
    list.Replace(it, second);
    EXPECT_EQ(1, gone) << "owned predecessor deleted";

    list.Replace(it, second); // the same object again: must survive
    // Deleting the predecessor without comparing the pointers would leave the entry pointing at a
    // destroyed object.
    EXPECT_EQ(1, gone);

    list.Replace(it, &shared, false);
    EXPECT_EQ(2, gone) << "second deleted when the shared symbol took its place";

    // Whether the old symbol is deleted depends on the flag stored with it, not on the flag passed
    // for its successor.
    list.Replace(it, new CountedSymbol(&gone), true);
    EXPECT_EQ(2, gone) << "a shared predecessor is left alone";
    // The entry owns its symbol again, so clearing raises the count from 2 to 3.
    list.Clear();
    EXPECT_EQ(3, gone);
    EXPECT_TRUE(list.empty());
}

TEST(TokenList, ReplacingAtTheEndDoesNotLoseAnOwnedSymbol)
{
    int gone = 0;
    TokenList list;
    // The end has no entry to hold the symbol, but ownership passed with the call. The list
    // therefore deletes it at once and stays empty.
    list.Replace(list.end(), new CountedSymbol(&gone), true);
    EXPECT_EQ(1, gone);
    EXPECT_TRUE(list.empty());
}

TEST(TokenList, PositionsSurviveEditsElsewhere)
{
    int gone = 0;
    TokenList list;
    TokenList::iterator a = list.Append(new CountedSymbol(&gone), true);
    TokenList::iterator b = list.Append(new CountedSymbol(&gone), true);
    TokenList::iterator c = list.Append(new CountedSymbol(&gone), true);
    // Kept to show later that the entry at c still holds its own symbol, not merely that the
    // position still compares equal.
    IParseSymbol* cSymbol = c->symbol;

    // The three edits cover different cases around c: removing the token before it, adding one
    // behind it, and changing the symbol of a in place.
    list.Erase(b);
    list.Append(new CountedSymbol(&gone), true);
    list.Replace(a, new CountedSymbol(&gone), true);

    // With b gone, c directly follows a. The replacement put a new symbol into the entry of a
    // without adding another entry.
    EXPECT_EQ(c, std::next(a));
    EXPECT_EQ(cSymbol, c->symbol);
    EXPECT_TRUE(list.IsFirst(a));
    EXPECT_FALSE(list.IsLast(c));
    EXPECT_TRUE(list.IsLast(std::next(c)));
    // The end names no token, so it is neither first nor last, even in a list that has tokens.
    EXPECT_FALSE(list.IsFirst(list.end()));
    EXPECT_FALSE(list.IsLast(list.end()));
}

TEST(TokenList, SwappedEntriesCarryTheirOwnership)
{
    int ownedGone = 0;
    int sharedGone = 0;
    CountedSymbol shared(&sharedGone);
    {
        TokenList list;
        TokenList::iterator a = list.Append(new CountedSymbol(&ownedGone), true);
        TokenList::iterator b = list.Append(&shared, false);
        // Symbol and flag must travel together. If only the pointers changed places, erasing a
        // would delete the stack object and the heap symbol would leak.
        std::swap(*a, *b);
        EXPECT_FALSE(a->owned);
        EXPECT_TRUE(b->owned);
        // This entry now holds the shared symbol, so erasing it raises neither counter.
        list.Erase(a);
        EXPECT_EQ(0, sharedGone);
        EXPECT_EQ(0, ownedGone);
    }
    // The owned symbol moved to the entry of b and died with the list.
    EXPECT_EQ(1, ownedGone);
    EXPECT_EQ(0, sharedGone);
}

TEST(TokenList, TakeAllAndMoveTransferOwnership)
{
    int gone = 0;
    TokenList target;
    {
        TokenList source;
        source.Append(new CountedSymbol(&gone), true);
        source.Append(new CountedSymbol(&gone), true);
        target.TakeAll(source);
        EXPECT_TRUE(source.empty());
    }
    // The emptied source has already been destroyed here, and the two symbols must have survived
    // it.
    EXPECT_EQ(0, gone);
    EXPECT_EQ(2u, target.size());

    TokenList moved(std::move(target));
    EXPECT_EQ(2u, moved.size());
    TokenList assigned;
    assigned.Append(new CountedSymbol(&gone), true);
    // The assigned-to list deletes its single symbol first, giving 1. The two symbols taken over
    // live until Clear, which brings the count to 3.
    assigned = std::move(moved);
    EXPECT_EQ(1, gone) << "the assigned-to list released its own token";
    assigned.Clear();
    EXPECT_EQ(3, gone);
}

TEST(TokenList, RangeEraseStopsAtItsEnd)
{
    int gone = 0;
    TokenList list;
    TokenList::iterator a = list.Append(new CountedSymbol(&gone), true);
    list.Append(new CountedSymbol(&gone), true);
    list.Append(new CountedSymbol(&gone), true);
    TokenList::iterator d = list.Append(new CountedSymbol(&gone), true);
    // The range is half open: the two middle tokens go, while d stays and is returned as the
    // position after the erased ones.
    EXPECT_EQ(d, list.Erase(std::next(a), d));
    EXPECT_EQ(2, gone);
    EXPECT_EQ(2u, list.size());
}


// Far more tokens than a list holds in itself, erased and added again in
// between: the order, the positions held and the ownership stay right, and
// a moved list keeps them.
TEST(TokenList, LongListsKeepOrderPositionsAndOwnership)
{
    // An even count makes the last index, 99, odd. The refill loop then has one gap without a
    // right neighbour.
    constexpr int kTokens = 100;
    int gone = 0;
    // The list never owns these symbols, so the test keeps the pointers and frees them itself at
    // the end.
    std::vector<CountedSymbol*> shared;
    for (int k = 0; k < kTokens; ++k)
        shared.push_back(new CountedSymbol(&gone));
    {
        TokenList list;
        std::vector<TokenList::iterator> positions;
        for (int k = 0; k < kTokens; ++k)
            positions.push_back(list.Append(shared[k], false));
        // Every odd token goes; an owned one takes each gap again.
        for (int k = 1; k < kTokens; k += 2)
            list.Erase(positions[k]);
        EXPECT_EQ(list.size(), static_cast<std::size_t>(kTokens / 2));
        // Insert places the token before the given position. The right neighbour of a gap has an
        // even index and was never erased, so its held position is still usable; index 99 has none
        // and goes before the end. The new position replaces the one of the erased token.
        for (int k = 1; k < kTokens; k += 2)
            positions[k] = list.Insert(k + 1 < kTokens ? positions[k + 1] : list.end(), new CountedSymbol(&gone), true);
        // The erased tokens were shared and the inserted ones are still in the list, so nothing
        // has been deleted yet.
        EXPECT_EQ(gone, 0);
        int index = 0;
        for (TokenList::const_iterator it = list.begin(); it != list.end(); ++it, ++index) {
            // Even places hold the original shared tokens and odd places the owned ones put in
            // later, so parity gives the expected flag.
            EXPECT_EQ(it->owned, index % 2 == 1) << index;
            EXPECT_EQ(it, TokenList::const_iterator(positions[index])) << index;
            if (!it->owned) {
                EXPECT_EQ(it->symbol, shared[index]) << index;
            }
        }
        EXPECT_EQ(index, kTokens);
        EXPECT_TRUE(list.IsFirst(positions.front()));
        EXPECT_TRUE(list.IsLast(positions.back()));
        EXPECT_EQ(std::prev(list.end()), positions.back());

        TokenList moved(std::move(list));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(kTokens));
        EXPECT_EQ(gone, 0) << "moving releases nothing";
        int owned = 0;
        for (const ParseToken& token : moved)
            owned += token.owned ? 1 : 0;
        // The flags moved with the tokens. Otherwise the 50 owned symbols would leak or the shared
        // ones would be deleted twice.
        EXPECT_EQ(owned, kTokens / 2);
        // A list emptied by a move takes tokens again.
        list.Append(shared[0], false);
        // The first shared symbol now sits in both lists, which works because neither entry owns
        // it.
        EXPECT_EQ(list.size(), 1u);
    }
    EXPECT_EQ(gone, kTokens / 2) << "the owned tokens died with the list, the shared ones did not";
    // The counter is still alive here and goes on counting, but it was checked before this loop.
    for (CountedSymbol* symbol : shared)
        delete symbol;
}

} // namespace
