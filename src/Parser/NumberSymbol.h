// A number read from the text, with the flags that tell how it was written.
#pragma once

#include "Formatter/ReadNumber.h"
#include "Parser/RecycledBlock.h"
#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

class NumberSymbol final : public IParseSymbol {
public:
    NumberSymbol(double value, int flags) : IParseSymbol(eParseNumber), m_value(value), m_flags(flags) {}

    static void* operator new(std::size_t size) { return RecycledBlock<NumberSymbol>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept
    {
        RecycledBlock<NumberSymbol>::Release(block, size);
    }

    double GetValue() const { return m_value; }
    int GetFlags() const { return m_flags; }
    bool IsNegative() const { return (m_flags & eNSNegativeSign) != 0; }

    /// A number ends the expression only as a (mixed) number with nothing
    /// before it; it is then a quantity in the base unit of tag.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;

private:
    double m_value;
    int m_flags;
};

template <>
struct ParseKindOf<NumberSymbol> {
    static constexpr ParseKind exact = eParseNumber;
};

/// Reads backwards, from the token `denominator`, the pattern [W] N / D of
/// number tokens around a division token, which must reach the first token
/// of the list. kGoOn with value set on success, kRefuse when the tokens do
/// not form a mixed number (value untouched).
int ReadMixedNumber(const TokenList& tokens, TokenList::const_iterator denominator,
                    double& value);

} // namespace norvel::platform::core::units
