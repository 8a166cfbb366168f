// Operands of an expression: anything that stands for a quantity or a unit
// (unit symbols, quantities built while parsing, the final result).
#pragma once

#include "Parser/RecycledBlock.h"
#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

class OperandSymbol : public IParseSymbol {
public:
    OperandSymbol() : IParseSymbol(eParseOperandFlag) {}
    /// In the second pass, an operand that ends the expression applies
    /// itself to the one number, or mixed number, before it and becomes the
    /// result in base units.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;

    /// The converter of the quantity or unit this operand stands for; null
    /// when there is none (the operand then refuses to be read).
    virtual const GenericConverter* GetConverter() const = 0;

protected:
    explicit OperandSymbol(ParseKind kind) : IParseSymbol(static_cast<ParseKind>(kind | eParseOperandFlag)) {}
};

/// A quantity built during a parse (a product, a quotient, a power, a
/// rewritten letter).
class GenericOperand : public OperandSymbol {
public:
    explicit GenericOperand(const GenericConverter& converter) : m_converter(converter) {}

    // Each operator of an expression makes one and erases the one before.
    static void* operator new(std::size_t size) { return RecycledBlock<GenericOperand>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept
    {
        RecycledBlock<GenericOperand>::Release(block, size);
    }

    const GenericConverter* GetConverter() const override { return &m_converter; }

protected:
    GenericOperand(const GenericConverter& converter, ParseKind kind) : OperandSymbol(kind), m_converter(converter) {}

private:
    GenericConverter m_converter;
};

/// The value of the whole expression. Evaluation succeeds when one of these
/// is the first token at the end.
class ResultSymbol final : public GenericOperand {
public:
    explicit ResultSymbol(const GenericConverter& converter) : GenericOperand(converter, eParseResult) {}

    static void* operator new(std::size_t size) { return RecycledBlock<ResultSymbol>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept
    {
        RecycledBlock<ResultSymbol>::Release(block, size);
    }

    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

template <>
struct ParseKindOf<OperandSymbol> {
    static constexpr ParseKind flag = eParseOperandFlag;
};
template <>
struct ParseKindOf<ResultSymbol> {
    static constexpr ParseKind exact = eParseResult;
};

} // namespace norvel::platform::core::units
