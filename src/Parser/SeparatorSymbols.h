// Spaces and dashes of typed input. They never stand for anything
// themselves: a space between two units multiplies them and otherwise
// vanishes; a dash joins a compound quantity (5'-3") or multiplies two
// units (N-m).
#pragma once

#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

class SpaceSymbol final : public IParseSymbol {
public:
    SpaceSymbol() : IParseSymbol(eParseSpace) {}
    /// The same in both passes.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

class DashSymbol final : public IParseSymbol {
public:
    DashSymbol() : IParseSymbol(eParseDash) {}
    /// The same in both passes; a dash always meets the first one.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

template <>
struct ParseKindOf<SpaceSymbol> {
    static constexpr ParseKind exact = eParseSpace;
};
template <>
struct ParseKindOf<DashSymbol> {
    static constexpr ParseKind exact = eParseDash;
};

} // namespace norvel::platform::core::units
