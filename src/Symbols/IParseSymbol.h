// Parse side of a symbol: what the symbol does to the tokens of an
// expression being read.
#pragma once

#include "NvCoreUnits.h"
#include "Symbols/ISymbol.h"
#include "Symbols/TokenList.h"

namespace norvel::platform::core::units {

class IParseSymbol : public virtual ISymbol {
public:
    const IParseSymbol* ParseSide() const final { return this; }

    /// Rewrites tokens for the token at position, which the call leaves where
    /// the evaluation continues (a valid position of tokens or its end).
    /// firstPass tells which of the two evaluation passes runs; tag is the
    /// dimension the caller asked for. Returns kGoOn, or kRefuse to fail the
    /// whole parse. Per-parse state lives in tokens.Context(), never in
    /// the symbol, which may be shared by every parse.
    virtual int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                      const DimensionTag& tag) const = 0;
};

/// The symbol of a token seen as T, or null when it is of another kind.
template <class T>
inline T* TokenAs(const ParseToken& token)
{
    return SymbolCast<T>(token.symbol);
}

/// The same for a position; end() (or any position not in a list) must not
/// be passed.
template <class T>
inline T* TokenAs(TokenList::const_iterator position)
{
    return SymbolCast<T>(position->symbol);
}

} // namespace norvel::platform::core::units
