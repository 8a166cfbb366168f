// ParseDiagnostics: why a text could not be read, and where, as the
// diagnostics overloads of UnitsFormatter::Parse and of the symbol string
// setters report it.
#pragma once

namespace norvel {
namespace platform {
namespace core {
namespace units {

/// Why a text could not be read.
enum ParseProblem {
    ePPNone = 0,                  ///< the text was read
    ePPUnknownWord = 1,           ///< a word or mark that names nothing ("qq" in "5 qq")
    ePPWrongDimension = 2,        ///< a quantity of another dimension ("5 kg" for a length)
    ePPMalformedNumber = 3,       ///< a number that cannot be read whole ("1.2.3", "1,5" in en-US)
    ePPMissingOperand = 4,        ///< an operator or unit without what it joins ("5 m//s", "m")
    ePPUnbalancedParenthesis = 5, ///< a parenthesis without its partner
    ePPEmptyText = 6,             ///< a null or empty text
    ePPNothingRead = 7,           ///< a text of spaces and nothing else
    ePPIncomplete = 8,            ///< the text ends before it is whole: inside a number ("5e"),
                                  ///< in the front of a unit ("5 fe" for feet), after an operator ("5 m/")
    ePPOther = 9,                 ///< any other failure
    ePPMalformedPattern = 10      ///< a symbol string that breaks the pattern rules (at the character found)
};

/// What a diagnostics overload of Parse found. Set structSize to the size
/// of the struct the host was built with (the default does); the library
/// fills only the members that fit in it, so that members added later do
/// not write past an older host's struct.
struct ParseDiagnostics {
    /// Size of this struct as the host knows it, in bytes.
    unsigned int structSize = sizeof(ParseDiagnostics);
    /// Why the text could not be read; ePPNone when it was.
    ParseProblem problem = ePPNone;
    /// Start of the offending text, in UTF-16 units of the caller's text.
    int position = 0;
    /// Length of the offending text, in UTF-16 units; 0 for a place between characters.
    int length = 0;
    /// For ePPWrongDimension: the unit group of the quantity read, 0 when no group has its dimension.
    int group = 0;
    /// For ePPWrongDimension: the dimension exponents read (L, M, T, I, Theta, N, J).
    int dimension[7] = {0, 0, 0, 0, 0, 0, 0};
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
