// Spaces and dashes: separators that rewrite themselves away.
#include "Parser/SeparatorSymbols.h"

#include "Parser/AngleSymbols.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"

#include <iterator>

namespace norvel::platform::core::units {

// Resolves separators by looking at the tokens on either side. A space between two operands
// becomes a multiplication, and one not followed by an operand is erased. A dash looks past
// surrounding spaces, then disappears before a number or becomes a multiplication before an
// operand. Both act the same in either pass and leave position on the token to parse next.
int SpaceSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool,
                       const DimensionTag&) const
{
    TokenList::iterator next = std::next(position);
    const bool afterOperand =
        tokens.IsFirst(position) || TokenAs<const OperandSymbol>(std::prev(position));
    if (afterOperand && next != tokens.end() && TokenAs<const OperandSymbol>(next)) {
        tokens.Replace(position, new MultiplicationSymbol());
        position = next;
        return kGoOn;
    }
    // The token may own this object: nothing of it is used after the erase.
    position = tokens.Erase(position);
    return kGoOn;
}

int DashSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool,
                      const DimensionTag& tag) const
{
    if (tokens.IsFirst(position) || tokens.IsLast(position))
        return kRefuse;
    TokenList::iterator left = std::prev(position);
    while (TokenAs<const SpaceSymbol>(left) && !tokens.IsFirst(left))
        --left;
    // A bare number joins only as the first token and when a length is requested; a number further
    // along makes the dash refuse.
    const bool leftJoins = TokenAs<const OperandSymbol>(left) || TokenAs<const PrimeSymbol>(left)
        || (requestedGroup(tag) == kLengthGroup && TokenAs<const NumberSymbol>(left)
            && tokens.IsFirst(left));
    if (!leftJoins)
        return kRefuse;
    TokenList::iterator right = std::next(position);
    while (right != tokens.end() && TokenAs<const SpaceSymbol>(right))
        ++right;
    if (right == tokens.end())
        return kRefuse;
    if (TokenAs<const NumberSymbol>(right)) {
        // Removes the dash with the spaces on both sides; right lies outside the range and becomes
        // the new position.
        tokens.Erase(std::next(left), right);
        position = right;
        return kGoOn;
    }
    if (TokenAs<const OperandSymbol>(right)) {
        TokenList::iterator joint = std::next(left);
        // One separator token is kept to carry the product: in operand, space, dash, space,
        // operand, the first space becomes the multiplication and the other two are erased.
        tokens.Erase(std::next(joint), right);
        tokens.Replace(joint, new MultiplicationSymbol());
        position = right;
        return kGoOn;
    }
    return kRefuse;
}

} // namespace norvel::platform::core::units
