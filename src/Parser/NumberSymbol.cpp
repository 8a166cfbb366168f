// Numbers in the token list and the mixed-number pattern [W] N / D.
#include "Parser/NumberSymbol.h"

#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"

#include <iterator>

namespace norvel::platform::core::units {

// Walks back one token at a time from the denominator and refuses unless the pattern starts at the
// list's first token, so nothing typed before it is silently dropped. On refusal value is never
// written.
int ReadMixedNumber(const TokenList& tokens, TokenList::const_iterator denominator,
                    double& value)
{
    if (denominator == tokens.end())
        return kRefuse;
    const NumberSymbol* d = TokenAs<const NumberSymbol>(denominator);
    if (!d || tokens.IsFirst(denominator))
        return kRefuse;
    TokenList::const_iterator slash = std::prev(denominator);
    if (!TokenAs<const DivisionSymbol>(slash) || tokens.IsFirst(slash))
        return kRefuse;
    TokenList::const_iterator numerator = std::prev(slash);
    const NumberSymbol* n = TokenAs<const NumberSymbol>(numerator);
    if (!n)
        return kRefuse;
    // Also refuses NaN denominators.
    if (!(d->GetValue() > 0.0))
        return kRefuse;
    const double q = n->GetValue() / d->GetValue();
    if (tokens.IsFirst(numerator)) {
        value = q;
        return kGoOn;
    }
    // A negative numerator is accepted only without a whole part: -1/2 reads as -0.5, while 5
    // followed by -1/2 is refused.
    if (n->GetValue() < 0.0)
        return kRefuse;
    TokenList::const_iterator whole = std::prev(numerator);
    const NumberSymbol* w = TokenAs<const NumberSymbol>(whole);
    if (!w || !tokens.IsFirst(whole))
        return kRefuse;
    // The fraction takes the sign of the whole part: -5 1/2 gives -5 - 0.5 = -5.5. The flag
    // decides, because a whole of minus zero does not compare below 0.
    value = w->IsNegative() ? w->GetValue() - q : w->GetValue() + q;
    return kGoOn;
}

int NumberSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                        const DimensionTag& tag) const
{
    const bool wasLast = tokens.IsLast(position);
    TokenList::iterator self = position;
    ++position;
    // Only a number that closes the list in the second pass acts; elsewhere it stays for a later
    // symbol, such as a unit, to fold.
    if (firstPass || !wasLast)
        return kGoOn;

    double value = 0.0;
    if (ReadMixedNumber(tokens, self, value) != kGoOn)
        return kRefuse;
    // This token is erased below; nothing of this object is used after that.
    tokens.Replace(tokens.begin(), new ResultSymbol(GenericConverter(value, tag)));
    tokens.Erase(std::next(tokens.begin()), tokens.end());
    position = tokens.end();
    return kGoOn;
}

} // namespace norvel::platform::core::units
