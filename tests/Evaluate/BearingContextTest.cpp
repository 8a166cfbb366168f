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

TEST(BearingContext, AnEastLetterWithoutReferenceIsRefused)
{
    Letters& l = Shared();
    struct Row {
        const char* text;
        IParseSymbol* from;
        bool ok;
        double degrees;
    };
    // Each row after a row with a different reference: nothing carries over.
    const Row rows[] = {
        {"45\u00B030'E", nullptr, false, 0}, {"N45\u00B030'E", &l.north, true, 44.5},
        {"45\u00B030'E", nullptr, false, 0}, {"S45\u00B030'E", &l.south, true, -44.5},
        {"N45\u00B030'E", &l.north, true, 44.5}, {"45\u00B030'E", nullptr, false, 0},
    };
    for (const Row& r : rows) {
        const tokens::Outcome out = tokens::EvaluateTokens(Bearing(r.from), kAngle);
        ASSERT_EQ(r.ok, out.ok) << r.text;
        if (r.ok) {
            EXPECT_NEAR(r.degrees * kDegree, out.base, 1e-12) << r.text;
        }
    }
}

TEST(BearingContext, ParsesOnTwoThreadsDoNotMeet)
{
    Letters& l = Shared();
    std::atomic<int> wrong{0};
    auto run = [&wrong](IParseSymbol* from, double degrees) {
        for (int k = 0; k < 2000; ++k) {
            const tokens::Outcome out = tokens::EvaluateTokens(Bearing(from), kAngle);
            const bool expected = from != nullptr;
            if (out.ok != expected || (expected && std::fabs(out.base - degrees * kDegree) > 1e-12))
                ++wrong;
        }
    };
    std::thread fromNorth(run, &l.north, 44.5);
    std::thread unreferenced(run, nullptr, 0.0);
    fromNorth.join();
    unreferenced.join();
    EXPECT_EQ(0, wrong.load());
}

} // namespace
