// Arbitrary sequences of marks, letters, separators, numbers and operators:
// the evaluation must end in success or refusal, never in a crash, a hang
// or a token used after its erasure (the sanitizer build checks the last).
#include "TokenListBuilder.h"

#include <random>

using namespace tokens;

namespace {

// The built-in symbols, shared by every list as the symbol table shares them.
BuiltInSymbols& sym = BuiltIns();

const DimensionTag kAngle;
const DimensionTag kLength(1, 0, 0);
const DimensionTag kMass(0, 1, 0);
const DimensionTag kTime(0, 0, 1);
const DimensionTag kForce(1, 1, -2);

TEST(AngleBearingRobustness, ArbitraryTokenSequencesEndCleanly)
{
    std::mt19937 random(20261222);
    const std::vector<Tok> alphabet = {
        0, -0.0, 5, -3, 90, 400000, &sym.space, &sym.dash, &sym.degree, &sym.prime, &sym.doublePrime,
        &sym.north, &sym.south, &sym.east, &sym.west, &sym.d, &sym.g, &sym.slash, &sym.dot,
        UnitOperand(0x2001),
    };
    const DimensionTag tags[] = {kAngle, kLength, kTime, kMass, kForce};
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 9);
    int succeeded = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<Tok> sequence;
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            sequence.push_back(alphabet[pick(random)]);
        for (const DimensionTag& tag : tags) {
            TokenList tokens = Build(sequence);
            const int r = Evaluate(tokens, tag);
            ASSERT_TRUE(r == 0 || r == 1);
            if (r == 0) {
                ASSERT_FALSE(tokens.empty());
                ASSERT_NE(nullptr, TokenAs<const ResultSymbol>(tokens.begin()));
                ++succeeded;
            }
        }
    }
    // The alphabet reads as something often enough to exercise the rewrites.
    EXPECT_GT(succeeded, 100);
}

} // namespace
