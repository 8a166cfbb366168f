// Reading an operand that closes the expression, and the result token.
#include "Parser/OperandSymbols.h"

#include "Parser/NumberSymbol.h"

#include <iterator>

namespace norvel::platform::core::units {

// Acts only when the unit closes the list in the second pass: it converts the number or mixed
// number before it to base units and leaves one ResultSymbol, in the unit's own dimension rather
// than the requested one.
int OperandSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                         const DimensionTag& /*tag*/) const
{
    const bool wasFirst = tokens.IsFirst(position);
    const bool wasLast = tokens.IsLast(position);
    TokenList::iterator self = position;
    ++position;
    if (firstPass || !wasLast)
        return kGoOn;
    // A unit with no number before it has nothing to convert.
    if (wasFirst)
        return kRefuse;

    // Everything is converted before any token changes: erasing this token
    // may delete this object, and with it the converter.
    const GenericConverter* converter = GetConverter();
    if (!converter)
        return kRefuse;
    const DimensionTag unitTag = converter->GetDimTag();

    TokenList::iterator before = std::prev(self);
    if (tokens.IsFirst(before)) {
        const NumberSymbol* number = TokenAs<const NumberSymbol>(before);
        if (!number)
            return kRefuse;
        double base = 0.0;
        if (converter->ConvertToBase(number->GetValue(), &base, unitTag) != 0)
            return kRefuse;
        tokens.Replace(before, new ResultSymbol(GenericConverter(base, unitTag)));
        tokens.Erase(self);
        // The pass visits the new result next; as both first and last token it just steps past
        // itself, which ends the pass.
        position = before;
        return kGoOn;
    }

    double value = 0.0;
    // For 5 1/2 before the unit, the tokens fold to 5.5 first, and that value is converted once.
    if (ReadMixedNumber(tokens, before, value) != kGoOn)
        return kRefuse;
    double base = 0.0;
    if (converter->ConvertToBase(value, &base, unitTag) != 0)
        return kRefuse;
    tokens.Replace(tokens.begin(), new ResultSymbol(GenericConverter(base, unitTag)));
    tokens.Erase(std::next(tokens.begin()), tokens.end());
    position = tokens.end();
    return kGoOn;
}

int ResultSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                        const DimensionTag& /*tag*/) const
{
    const bool wasFirst = tokens.IsFirst(position);
    const bool wasLast = tokens.IsLast(position);
    ++position;
    // A closing result with tokens still before it means they were never folded in, so the parse
    // fails here; Evaluate itself looks only at the first token.
    if (!firstPass && wasLast && !wasFirst)
        return kRefuse;
    return kGoOn;
}

} // namespace norvel::platform::core::units
