// State that belongs to one evaluation of a token list, never to the shared
// symbol objects nor to the process: two parses in a row, or on different
// threads, cannot see each other's state. The token list carries it, so every
// symbol's Parse reaches it through the list it is handed.
#pragma once

#include <cstddef>

namespace norvel::platform::core::units {

struct EvaluationContext {
    /// Bearing reference for the east and west letters: true after a north
    /// letter, false after a south letter.
    bool fromNorth = false;
    /// Whether a north or south letter was read. Without one, an angle
    /// before an east or west letter has nothing to count from.
    bool hasReference = false;

    /// Depth of nested Parse calls (parentheses, operator look-ahead);
    /// bounded so that deeply nested input fails instead of exhausting
    /// the stack.
    int nesting = 0;

    static constexpr int kMaxNesting = 256;

    /// Steps left in the current pass, shared by every loop that walks the
    /// token list (the pass itself, operator look-ahead, the search for an
    /// opening parenthesis): a rewrite that never settles, in any of them,
    /// ends as a failed parse instead of a hang.
    std::size_t stepsLeft = 0;

    /// Takes one step from the budget; false once it is spent.
    bool TakeStep()
    {
        if (stepsLeft == 0)
            return false;
        --stepsLeft;
        return true;
    }

    void Reset() { *this = EvaluationContext(); }
};

} // namespace norvel::platform::core::units
