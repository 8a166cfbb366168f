// Operator precedence, look-ahead and the arithmetic on operand converters.
#include "Parser/OperatorSymbols.h"

#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace norvel::platform::core::units {

namespace {

// Far beyond any real dimension, and small enough that combining two such
// tags, or raising one to kMaxExponent, cannot overflow an int.
constexpr int kMaxDimensionExponent = 1000000;

bool ExponentInRange(int exponent)
{
    return exponent >= -kMaxDimensionExponent && exponent <= kMaxDimensionExponent;
}

// Member by member, inline: every operand of every operator is checked.
bool TagInRange(const DimensionTag& tag)
{
    return ExponentInRange(tag.length) && ExponentInRange(tag.mass) && ExponentInRange(tag.time)
        && ExponentInRange(tag.electricCurrent) && ExponentInRange(tag.temperature)
        && ExponentInRange(tag.amountOfSubstance) && ExponentInRange(tag.luminousIntensity);
}

const GenericConverter* OperandConverter(TokenList::const_iterator it)
{
    const OperandSymbol* operand = TokenAs<const OperandSymbol>(it);
    if (!operand)
        return nullptr;
    const GenericConverter* converter = operand->GetConverter();
    if (!converter || !TagInRange(converter->GetDimTag()))
        return nullptr;
    return converter;
}

// Shared by division and multiplication: left op right becomes one operand
// in the left token.
template <class Combine>
int ApplyBinary(TokenList& tokens, TokenList::iterator& position, Combine combine)
{
    if (position == tokens.end() || tokens.IsFirst(position) || tokens.IsLast(position))
        return kRefuse;
    TokenList::iterator left = std::prev(position);
    TokenList::iterator right = std::next(position);
    const GenericConverter* a = OperandConverter(left);
    const GenericConverter* b = OperandConverter(right);
    if (!a || !b)
        return kRefuse;
    GenericOperand* combined = new GenericOperand(combine(*a, *b));
    tokens.Erase(position, std::next(right));
    tokens.Replace(left, combined);
    position = left;
    return kGoOn;
}

// The operand before position raised to a power, in that operand's token;
// eraseEnd is the position after the last token that the power consumes.
int ApplyPower(TokenList& tokens, TokenList::iterator& position, int power,
               TokenList::iterator eraseEnd)
{
    TokenList::iterator left = std::prev(position);
    const GenericConverter* c = OperandConverter(left);
    if (!c)
        return kRefuse;
    GenericConverter result(*c);
    for (int k = 1; k < std::abs(power); ++k)
        result = result * *c;
    if (power < 0)
        result = GenericConverter() / result;
    GenericOperand* raised = new GenericOperand(result);
    tokens.Erase(position, eraseEnd);
    tokens.Replace(left, raised);
    position = left;
    return kGoOn;
}

} // namespace

int ParseNested(TokenList& tokens, TokenList::iterator& position, const DimensionTag& tag)
{
    if (position == tokens.end() || !position->symbol)
        return kRefuse;
    EvaluationContext& context = tokens.Context();
    if (context.nesting >= EvaluationContext::kMaxNesting)
        return kRefuse;
    ++context.nesting;
    const int result = position->symbol->Parse(tokens, position, false, tag);
    --context.nesting;
    return result;
}

int OperatorSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                          const DimensionTag& tag) const
{
    if (firstPass) {
        ++position;
        return kGoOn;
    }
    if (m_kind != kImmediate) {
        TokenList::iterator k = std::next(position);
        if (k == tokens.end())
            return kRefuse;
        if (TokenAs<const OperandSymbol>(k))
            ++k;
        while (k != tokens.end()) {
            if (!tokens.Context().TakeStep())
                return kRefuse;
            const OperatorSymbol* next = TokenAs<const OperatorSymbol>(k);
            if (!next) {
                // Something other than an operator follows the right
                // operand: this operator waits for a later visit.
                position = k;
                return kGoOn;
            }
            if (m_precedence >= next->GetPrecedence())
                break;
            if (ParseNested(tokens, k, tag) != kGoOn)
                return kRefuse;
            if (k == tokens.begin()) {
                // The nested symbol restarted from the first token: go on
                // from there.
                position = k;
                return kGoOn;
            }
            k = std::prev(k);
        }
    }
    return Apply(tokens, position) != kGoOn ? kRefuse : kGoOn;
}

int DivisionSymbol::Apply(TokenList& tokens, TokenList::iterator& position) const
{
    return ApplyBinary(tokens, position, [](const GenericConverter& a, const GenericConverter& b) {
        return a / b;
    });
}

int MultiplicationSymbol::Apply(TokenList& tokens, TokenList::iterator& position) const
{
    return ApplyBinary(tokens, position, [](const GenericConverter& a, const GenericConverter& b) {
        return a * b;
    });
}

int SquareSymbol::Apply(TokenList& tokens, TokenList::iterator& position) const
{
    if (position == tokens.end() || tokens.IsFirst(position))
        return kRefuse;
    return ApplyPower(tokens, position, 2, std::next(position));
}

int CubicSymbol::Apply(TokenList& tokens, TokenList::iterator& position) const
{
    if (position == tokens.end() || tokens.IsFirst(position))
        return kRefuse;
    return ApplyPower(tokens, position, 3, std::next(position));
}

int CaretSymbol::Apply(TokenList& tokens, TokenList::iterator& position) const
{
    if (position == tokens.end() || tokens.IsFirst(position) || tokens.IsLast(position))
        return kRefuse;
    TokenList::iterator exponent = std::next(position);
    const NumberSymbol* number = TokenAs<const NumberSymbol>(exponent);
    if (!number || (number->GetFlags() & eNSDecimalSeparator) != 0)
        return kRefuse;
    const double truncated = std::trunc(number->GetValue());
    // The comparisons also refuse NaN. A negative power is the reciprocal
    // (m s^-2); a power of 0 would make any unit a pure number.
    if (!(std::fabs(truncated) >= 1.0 && std::fabs(truncated) <= kMaxExponent))
        return kRefuse;
    return ApplyPower(tokens, position, static_cast<int>(truncated), std::next(exponent));
}

int LeftParenthesisSymbol::Parse(TokenList& tokens, TokenList::iterator& position,
                                 bool firstPass, const DimensionTag& tag) const
{
    ++position;
    if (firstPass)
        return kGoOn;
    return ParseNested(tokens, position, tag);
}

int RightParenthesisSymbol::Parse(TokenList& tokens, TokenList::iterator& position,
                                  bool firstPass, const DimensionTag& /*tag*/) const
{
    if (firstPass) {
        // "()" holds no quantity: "1 () m" is no way of writing 1 m.
        if (position != tokens.begin() && TokenAs<const LeftParenthesisSymbol>(std::prev(position)))
            return 1;
        ++position;
        return kGoOn;
    }
    TokenList::iterator right = position;
    TokenList::iterator left = right;
    for (;;) {
        if (!tokens.Context().TakeStep())
            return kRefuse;
        if (TokenAs<const LeftParenthesisSymbol>(left))
            break;
        if (left == tokens.begin())
            return kRefuse;
        --left;
    }
    TokenList::iterator before = std::prev(right);
    // An empty group: the token before the pair takes the role of the token
    // inside it.
    const bool emptyGroup = before == left;
    const bool hasAnchor = !emptyGroup || left != tokens.begin();
    if (emptyGroup && hasAnchor)
        before = std::prev(left);
    // This token is erased here; nothing of this object is used after that.
    tokens.Erase(right);
    tokens.Erase(left);
    if (!hasAnchor) {
        position = tokens.begin();
        return kGoOn;
    }
    if (!tokens.IsFirst(before))
        --before;
    position = before;
    return kGoOn;
}

} // namespace norvel::platform::core::units
