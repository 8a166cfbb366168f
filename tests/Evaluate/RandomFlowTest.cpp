// Arbitrary token sequences, as malformed input produces them, must end in
// success or refusal: never a crash, a stale position or a leaked symbol
// (the sanitizer build watches the last two).
#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Units.h"

#include "Symbols/CustomSymbol.h"
#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace norvel::platform::core::units;
using namespace units_for_tests;
using tokens::Tok;

namespace {

// Random token lists of up to nine entries are drawn from numbers and from the symbols gathered
// here, then evaluated against one of four requested dimensions. No particular outcome is expected
// of a list; the test checks only that the return code is 0 or 1 and that success leaves a result
// at the front. The alphabet outlives the lists, which refer to its symbols.
struct Alphabet {
    CustomSymbol* custom = nullptr;
    std::vector<IParseSymbol*> symbols;

    Alphabet()
    {
        Symbols& u = Shared();
        tokens::BuiltInSymbols& b = tokens::BuiltIns();
        custom = CustomSymbol::Create(&u.m, {L"", L" metres"}, {0}, 0);
        symbols = {&u.m,     &u.s,          &u.kg,     &u.degC,   &u.slash, &u.dot,  &u.caret,
                   &u.sq,    &u.cube,       &u.lp,     &u.rp,     &b.space, &b.dash, &b.degree,
                   &b.prime, &b.doublePrime, &b.north, &b.south,  &b.east,  &b.west, &b.d,
                   &b.g,     custom};
    }
    // Only the custom symbol belongs to this object; the others are shared statics. Do not copy an
    // Alphabet, since both copies would delete the same symbol.
    ~Alphabet() { delete custom; }
};

TEST(RandomFlow, EveryEvaluationEndsInSuccessOrRefusal)
{
    Alphabet alphabet;
    // The seed is fixed and the standard defines the mt19937 sequence, so a failing round comes
    // back on every run. Adding or removing a random() call changes all later lists.
    std::mt19937 random(20261222);
    const DimensionTag requested[] = {DimensionTag(), kLength, kTime, kTemperature};
    const double numbers[] = {0, 1, 2, 3, 12, 30, 45, 90, 95, -1, -3, 0.5, 2.5};
    int successes = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<Tok> entries;
        // Zero is a possible length, so empty lists are covered too.
        const int length = static_cast<int>(random() % 10);
        for (int k = 0; k < length; ++k) {
            if (random() % 3 == 0)
                entries.push_back(numbers[random() % (sizeof numbers / sizeof numbers[0])]);
            else
                entries.push_back(alphabet.symbols[random() % alphabet.symbols.size()]);
        }
        const DimensionTag& tag = requested[random() % 4];
        TokenList list = tokens::Build(entries);
        const int result = Evaluate(list, tag);
        ASSERT_TRUE(result == 0 || result == 1);
        if (result == 0) {
            ASSERT_FALSE(list.empty());
            ASSERT_NE(nullptr, TokenAs<const ResultSymbol>(list.begin()));
            ++successes;
        }
    }
    // The alphabet is rich enough that some sequences are quantities.
    EXPECT_GT(successes, 0);
}

} // namespace
