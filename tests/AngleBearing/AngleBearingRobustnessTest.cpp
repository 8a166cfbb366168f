// Arbitrary sequences of marks, letters, separators, numbers and operators:
// the evaluation must end in success or refusal, never in a crash, a hang
// or a token used after its erasure (the sanitizer build checks the last).
#include "TokenFlowSupport.h"

#include <random>

using namespace flow;

namespace {

TEST(AngleBearingRobustness, ArbitraryTokenSequencesEndCleanly)
{
    std::mt19937 random(20261222);
    const std::vector<Tok> alphabet = {
        num(0), num(-0.0), num(5), num(-3), num(90), num(400000), sp(), dash(), deg(), prime(),
        dprime(), N(), S(), E(), W(), d(), g(), slash(), sym(shared().dot), unit(0x2001),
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
            TokenList tokens = build(sequence);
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
