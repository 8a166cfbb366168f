// Operators between units: division, multiplication, powers and
// parentheses. They combine operands into one composite quantity whose
// dimension the converters track; there is no addition or subtraction.
#pragma once

#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

class OperatorSymbol : public IParseSymbol {
public:
    /// Two-operand operator that looks ahead before it applies.
    static constexpr int kBinary = 1;
    /// Applied at once when met.
    static constexpr int kImmediate = 2;
    /// Opening parenthesis.
    static constexpr int kOpening = 3;

    OperatorSymbol(int precedence, int kind, ParseKind parseKind = eParseOperatorFlag)
        : IParseSymbol(static_cast<ParseKind>(parseKind | eParseOperatorFlag)), m_precedence(precedence), m_kind(kind)
    {
    }

    int GetPrecedence() const { return m_precedence; }
    int GetKind() const { return m_kind; }

    /// In the second pass a binary operator first lets tighter operators to
    /// its right reduce their operands, then applies itself; an immediate
    /// operator applies at once.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;

    /// Performs the operator at position; 0 on success, 1 when its operands
    /// are not of the kind it needs.
    virtual int Apply(TokenList& tokens, TokenList::iterator& position) const = 0;

private:
    int m_precedence;
    int m_kind;
};

class DivisionSymbol final : public OperatorSymbol {
public:
    DivisionSymbol() : OperatorSymbol(10, kBinary, eParseDivision) {}
    int Apply(TokenList& tokens, TokenList::iterator& position) const override;
};

class MultiplicationSymbol final : public OperatorSymbol {
public:
    MultiplicationSymbol() : OperatorSymbol(10, kBinary, eParseMultiplication) {}
    int Apply(TokenList& tokens, TokenList::iterator& position) const override;
};

/// Power with an integer exponent: the operand before it, raised to the
/// number after it.
class CaretSymbol final : public OperatorSymbol {
public:
    /// Exponents above this are refused; dimensions are never raised that far.
    static constexpr int kMaxExponent = 1000;

    CaretSymbol() : OperatorSymbol(20, kImmediate, eParseCaret) {}
    int Apply(TokenList& tokens, TokenList::iterator& position) const override;
};

class SquareSymbol final : public OperatorSymbol {
public:
    SquareSymbol() : OperatorSymbol(20, kImmediate, eParseSquare) {}
    int Apply(TokenList& tokens, TokenList::iterator& position) const override;
};

class CubicSymbol final : public OperatorSymbol {
public:
    CubicSymbol() : OperatorSymbol(20, kImmediate, eParseCubic) {}
    int Apply(TokenList& tokens, TokenList::iterator& position) const override;
};

class LeftParenthesisSymbol final : public OperatorSymbol {
public:
    LeftParenthesisSymbol() : OperatorSymbol(50, kOpening, eParseLeftParenthesis) {}
    /// Hands the second pass straight to the first token inside.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
    int Apply(TokenList&, TokenList::iterator&) const override { return kGoOn; }
};

class RightParenthesisSymbol final : public OperatorSymbol {
public:
    RightParenthesisSymbol() : OperatorSymbol(0, kImmediate, eParseRightParenthesis) {}
    /// Removes the pair once the group is reduced and steps back so that the
    /// operator before the group is evaluated again.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
    int Apply(TokenList&, TokenList::iterator&) const override { return kGoOn; }
};

template <>
struct ParseKindOf<OperatorSymbol> {
    static constexpr ParseKind flag = eParseOperatorFlag;
};
template <>
struct ParseKindOf<DivisionSymbol> {
    static constexpr ParseKind exact = eParseDivision;
};
template <>
struct ParseKindOf<MultiplicationSymbol> {
    static constexpr ParseKind exact = eParseMultiplication;
};
template <>
struct ParseKindOf<CaretSymbol> {
    static constexpr ParseKind exact = eParseCaret;
};
template <>
struct ParseKindOf<SquareSymbol> {
    static constexpr ParseKind exact = eParseSquare;
};
template <>
struct ParseKindOf<CubicSymbol> {
    static constexpr ParseKind exact = eParseCubic;
};
template <>
struct ParseKindOf<LeftParenthesisSymbol> {
    static constexpr ParseKind exact = eParseLeftParenthesis;
};
template <>
struct ParseKindOf<RightParenthesisSymbol> {
    static constexpr ParseKind exact = eParseRightParenthesis;
};

/// Second-pass Parse of the token at position on behalf of another symbol
/// (look-ahead, parentheses). Fails instead of recursing without bound.
int ParseNested(TokenList& tokens, TokenList::iterator& position, const DimensionTag& tag);

} // namespace norvel::platform::core::units
