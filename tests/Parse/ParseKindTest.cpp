// The kinds that parse symbols carry answer every question the evaluation
// asks about a token exactly as a cast would: over every symbol of the
// table in a locale, the built-in marks, and the objects a parse makes.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Symbols/IParseSymbol.h"

#include "CatalogueSymbols.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// For a list of symbol types, the template checks that ParseSymbolAs gives the same pointer, or
// the same null, as dynamic_cast. The test gathers symbols from the catalogue, from the marks the
// table reads and from objects it constructs itself, then puts every one through the full list of
// types. Mismatched pairs matter as much as matching ones, since a kind that claims too much would
// yield a pointer where the cast gives null.
template <class... T>
struct Kinds {
    // The fold over the comma operator calls ExpectOne once per listed type, in list order, so a
    // new symbol type is covered only after it is added to the list in EveryKind.
    static void ExpectAsCast(IParseSymbol* symbol)
    {
        (ExpectOne<T>(symbol), ...);
    }

    template <class U>
    static void ExpectOne(IParseSymbol* symbol)
    {
        // typeid on the dereferenced pointer names the dynamic type, so a failure shows which
        // symbol and which target type disagree. It throws for a null pointer, so null is checked
        // separately at the end of the test.
        SCOPED_TRACE(std::string(typeid(*symbol).name()) + " seen as " + typeid(U).name());
        // The const and non-const forms are separate instantiations, so both are compared.
        EXPECT_EQ(ParseSymbolAs<const U>(symbol), dynamic_cast<const U*>(symbol));
        EXPECT_EQ(ParseSymbolAs<U>(symbol), dynamic_cast<U*>(symbol));
    }
};

using EveryKind = Kinds<NumberSymbol, OperandSymbol, ResultSymbol, OperatorSymbol, DivisionSymbol,
                        MultiplicationSymbol, CaretSymbol, SquareSymbol, CubicSymbol, LeftParenthesisSymbol,
                        RightParenthesisSymbol, SpaceSymbol, DashSymbol, DegreeSymbol, PrimeSymbol,
                        DoublePrimeSymbol, DSymbol, GSymbol, NorthSymbol, SouthSymbol, EastSymbol, WestSymbol,
                        GenericOperand>;

TEST(ParseKind, AnswersAsACastForEverySymbol)
{
    UnitsFormatterImp formatter(L"en-US");
    std::vector<IParseSymbol*> symbols;
    for (int id : nvtest::AllSymbols()) {
        if (IParseSymbol* symbol = SymbolCast<IParseSymbol>(formatter.FindTableSymbol(id)))
            symbols.push_back(symbol);
    }
    // Without this lower bound, a catalogue that yielded few or no symbols would let the test pass
    // while checking almost nothing.
    ASSERT_GT(symbols.size(), 1000u);
    // The marks and letters of typed text, as the table reads them.
    const wchar_t* marks[] = {L"/", L"\u00B7", L"*", L"^", L"\u00B2", L"\u00B3", L"(", L")", L" ", L"-",
                              L"\u00B0", L"'", L"\"", L"d", L"g", L"N", L"S", L"E", L"W"};
    for (const wchar_t* mark : marks) {
        int length = 0;
        // A mark the table does not find is left out without a failure, so this loop does not
        // prove that each mark is recognized.
        if (IParseSymbol* symbol = SymbolTable::Instance().FindParseSymbol(mark, length))
            symbols.push_back(symbol);
    }
    // What a parse makes.
    std::vector<std::unique_ptr<IParseSymbol>> made;
    // The vector made owns these objects, while symbols holds plain pointers to them, so made has
    // to stay alive until the final loop is done.
    made.emplace_back(new NumberSymbol(1.5, 0));
    made.emplace_back(new ResultSymbol(GenericConverter(2.0, DimensionTag())));
    made.emplace_back(new GenericOperand(GenericConverter(3.0, DimensionTag())));
    made.emplace_back(new DivisionSymbol);
    made.emplace_back(new MultiplicationSymbol);
    made.emplace_back(new CaretSymbol);
    made.emplace_back(new SquareSymbol);
    made.emplace_back(new CubicSymbol);
    made.emplace_back(new LeftParenthesisSymbol);
    made.emplace_back(new RightParenthesisSymbol);
    made.emplace_back(new SpaceSymbol);
    made.emplace_back(new DashSymbol);
    made.emplace_back(new DegreeSymbol);
    made.emplace_back(new PrimeSymbol);
    made.emplace_back(new DoublePrimeSymbol);
    made.emplace_back(new DSymbol);
    made.emplace_back(new GSymbol);
    made.emplace_back(new NorthSymbol);
    made.emplace_back(new SouthSymbol);
    made.emplace_back(new EastSymbol);
    made.emplace_back(new WestSymbol);
    // The pointers refer to the heap objects, not to the vector's elements, so growth of made does
    // not invalidate them.
    for (const auto& symbol : made)
        symbols.push_back(symbol.get());

    for (IParseSymbol* symbol : symbols)
        EveryKind::ExpectAsCast(symbol);
    // Null in must give null out, as with dynamic_cast, which means the kind may not be read
    // before the pointer is tested.
    EXPECT_EQ(ParseSymbolAs<const NumberSymbol>(nullptr), nullptr);
    EXPECT_EQ(ParseSymbolAs<const OperandSymbol>(nullptr), nullptr);
}

} // namespace
