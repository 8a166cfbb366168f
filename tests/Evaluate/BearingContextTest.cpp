// The bearing reference is state of one evaluation: neither a previous
// parse nor a parse on another thread decides how an east or west letter
// is counted.
#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"

#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;
using tokens::Tok;

namespace {

const DimensionTag kAngle;
const double kDegree = std::acos(-1.0) / 180.0;

struct Letters {
    NorthSymbol north;
    SouthSymbol south;
    EastSymbol east;
    DegreeSymbol degree;
    PrimeSymbol prime;
};

Letters& Shared()
{
    static Letters letters;
    return letters;
}

// N45°30'E, S45°30'E and 45°30'E, as the tokenizer reads them.
std::vector<Tok> Bearing(IParseSymbol* from)
{
    Letters& l = Shared();
    std::vector<Tok> t;
    if (from)
        t.push_back(from);
    for (Tok k : {Tok(45), Tok(&l.degree), Tok(30), Tok(&l.prime), Tok(&l.east)})
        t.push_back(k);
    return t;
}

TEST(BearingContext, AnEastLetterWithoutReferenceCountsFromSouth)
{
    Letters& l = Shared();
    struct Row {
        const char* text;
        IParseSymbol* from;
        double degrees;
    };
    // Each row after a row with a different reference: nothing carries over.
    const Row rows[] = {
        {"45\u00B030'E", nullptr, -44.5}, {"N45\u00B030'E", &l.north, 44.5},
        {"45\u00B030'E", nullptr, -44.5}, {"S45\u00B030'E", &l.south, -44.5},
        {"N45\u00B030'E", &l.north, 44.5}, {"45\u00B030'E", nullptr, -44.5},
    };
    for (const Row& r : rows) {
        const tokens::Outcome out = tokens::EvaluateTokens(Bearing(r.from), kAngle);
        ASSERT_TRUE(out.ok) << r.text;
        EXPECT_NEAR(r.degrees * kDegree, out.base, 1e-12) << r.text;
    }
}

TEST(BearingContext, ParsesOnTwoThreadsDoNotMeet)
{
    Letters& l = Shared();
    std::atomic<int> wrong{0};
    auto run = [&wrong](IParseSymbol* from, double degrees) {
        for (int k = 0; k < 2000; ++k) {
            const tokens::Outcome out = tokens::EvaluateTokens(Bearing(from), kAngle);
            if (!out.ok || std::fabs(out.base - degrees * kDegree) > 1e-12)
                ++wrong;
        }
    };
    std::thread fromNorth(run, &l.north, 44.5);
    std::thread unreferenced(run, nullptr, -44.5);
    fromNorth.join();
    unreferenced.join();
    EXPECT_EQ(0, wrong.load());
}

} // namespace
