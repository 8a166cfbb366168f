// The evaluation loop itself: its passes, its success rule and the
// per-parse context it starts each evaluation with.
#include "Units.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norvel::platform::core::units;
using namespace units_for_tests;

namespace {

// Records in which passes it was called and what the context held; can
// set the bearing reference as a north letter would.
class ProbeSymbol : public IParseSymbol {
public:
    mutable std::string passes;
    mutable std::vector<bool> seenFromNorth;
    bool setsFromNorth = false;

    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag&) const override
    {
        passes += firstPass ? '1' : '2';
        seenFromNorth.push_back(tokens.Context().fromNorth);
        if (setsFromNorth)
            tokens.Context().fromNorth = true;
        ++position;
        return 0;
    }
};

class FailingSymbol : public IParseSymbol {
public:
    bool failFirst;
    explicit FailingSymbol(bool first) : failFirst(first) {}
    int Parse(TokenList&, TokenList::iterator& position, bool firstPass,
              const DimensionTag&) const override
    {
        ++position;
        return firstPass == failFirst ? 1 : 0;
    }
};

// An operator that binds tighter than any real one, so that a binary
// operator before it hands it the second pass through look-ahead, and whose
// Parse never settles the list: it moves the position as chosen and leaves
// every token in place.
class RestlessOperator : public OperatorSymbol {
public:
    enum Move { Stay, Advance, StepBack, Restart };
    Move move;
    mutable int visits = 0;

    explicit RestlessOperator(Move m) : OperatorSymbol(1000, kImmediate), move(m) {}

    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag&) const override
    {
        ++visits;
        if (firstPass) {
            ++position;
            return 0;
        }
        switch (move) {
        case Stay:
            break;
        case Advance:
            ++position;
            break;
        case StepBack:
            if (!tokens.IsFirst(position))
                --position;
            break;
        case Restart:
            position = tokens.begin();
            break;
        }
        return 0;
    }
    int Apply(TokenList&, TokenList::iterator&) const override { return 0; }
};

TEST(EvaluateLoop, EndsWhenSymbolsNeverSettleTheList)
{
    // Each list places the restless operator where a loop of the evaluation
    // keeps coming back to it: right after a binary operator (its look-ahead
    // revisits the same token), inside parentheses (the closing one scans
    // back), and alone (the pass itself). Ending at all is what is shown;
    // the operator stays in the list, so no evaluation can succeed.
    Symbols& u = Shared();
    for (RestlessOperator::Move move : {RestlessOperator::Stay, RestlessOperator::Advance,
                                        RestlessOperator::StepBack, RestlessOperator::Restart}) {
        RestlessOperator restless(move);
        const std::vector<std::vector<tokens::Tok>> lists = {
            {5, &u.m, &u.dot, &restless, 2, &u.m},
            {5, &u.m, &u.slash, &restless},
            {5, &u.m, &u.dot, 2, &restless, &u.slash, &u.s},
            {5, &u.lp, &u.m, &u.slash, &restless, &u.rp, &u.slash, &u.s},
            {&restless},
        };
        for (std::size_t k = 0; k < lists.size(); ++k) {
            restless.visits = 0;
            TokenList list = tokens::Build(lists[k]);
            EXPECT_EQ(1, Evaluate(list, kLength)) << "move " << move << ", list " << k;
            EXPECT_GT(restless.visits, 0) << "move " << move << ", list " << k;
        }
    }
}

TEST(EvaluateLoop, EmptyAndNullTokensFail)
{
    TokenList empty;
    EXPECT_EQ(1, Evaluate(empty, kLength));

    TokenList withNull;
    withNull.Append(nullptr, false);
    EXPECT_EQ(1, Evaluate(withNull, kLength));
}

TEST(EvaluateLoop, EveryTokenSeesBothPassesInOrder)
{
    ProbeSymbol a, b;
    TokenList list = tokens::Build({&a, &b});
    EXPECT_EQ(1, Evaluate(list, kLength)) << "no result at the end";
    EXPECT_EQ("12", a.passes);
    EXPECT_EQ("12", b.passes);
}

TEST(EvaluateLoop, AFailureInEitherPassFailsTheEvaluation)
{
    Symbols& u = Shared();
    for (bool first : {true, false}) {
        FailingSymbol failing(first);
        // 5 m evaluates on its own; the failing token comes first.
        TokenList list = tokens::Build({&failing, 5, &u.m});
        EXPECT_EQ(1, Evaluate(list, kLength)) << (first ? "first" : "second") << " pass";
    }
}

TEST(EvaluateLoop, SuccessNeedsAResultFirst)
{
    Symbols& u = Shared();
    TokenList good = tokens::Build({5, &u.m});
    EXPECT_EQ(0, Evaluate(good, kLength));
    ASSERT_EQ(1u, good.size());
    EXPECT_NE(nullptr, TokenAs<const ResultSymbol>(good.begin()));
    EXPECT_TRUE(good.begin()->owned);

    // An operand is not a result.
    TokenList operand = tokens::Build(
        {tokens::Owned(new GenericOperand(GenericConverter(1.0, kLength)))});
    EXPECT_EQ(1, Evaluate(operand, kLength));
}

TEST(EvaluateLoop, BearingReferenceIsStateOfOneEvaluation)
{
    ProbeSymbol setter;
    setter.setsFromNorth = true;
    ProbeSymbol reader;

    TokenList first = tokens::Build({&setter, &reader});
    Evaluate(first, DimensionTag());
    // Within one evaluation the reference carries from token to token.
    ASSERT_EQ(2u, reader.seenFromNorth.size());
    EXPECT_TRUE(reader.seenFromNorth[0]);

    // A later evaluation, on the same list or another, starts from south.
    reader.seenFromNorth.clear();
    TokenList second = tokens::Build({&reader});
    Evaluate(second, DimensionTag());
    Evaluate(first, DimensionTag());
    ASSERT_EQ(2u + 1u + 1u, reader.seenFromNorth.size());
    EXPECT_FALSE(reader.seenFromNorth[0]);
    EXPECT_FALSE(reader.seenFromNorth[1]);
    // The shared symbols were not changed by any of it.
    EXPECT_FALSE(second.Context().fromNorth);
}

} // namespace
