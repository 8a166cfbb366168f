// Letters of a surveyor's bearing (N 45°30' E). For an angle they read the
// quadrant and the side; for any other dimension N, S and W stand for the
// newton, the siemens and the watt. The reference of the side letter
// (north or south) is state of the parse in progress, kept in the token
// list's context, never in these shared objects.
#pragma once

#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

/// Whether the token at `it` is a side letter (E or W); false at the end.
bool isBearingSide(const TokenList& tokens, TokenList::const_iterator it);

class NorthSymbol final : public IParseSymbol {
public:
    NorthSymbol() : IParseSymbol(eParseNorth) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

class SouthSymbol final : public IParseSymbol {
public:
    SouthSymbol() : IParseSymbol(eParseSouth) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

class EastSymbol final : public IParseSymbol {
public:
    EastSymbol() : IParseSymbol(eParseEast) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

class WestSymbol final : public IParseSymbol {
public:
    WestSymbol() : IParseSymbol(eParseWest) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

template <>
struct ParseKindOf<NorthSymbol> {
    static constexpr ParseKind exact = eParseNorth;
};
template <>
struct ParseKindOf<SouthSymbol> {
    static constexpr ParseKind exact = eParseSouth;
};
template <>
struct ParseKindOf<EastSymbol> {
    static constexpr ParseKind exact = eParseEast;
};
template <>
struct ParseKindOf<WestSymbol> {
    static constexpr ParseKind exact = eParseWest;
};

} // namespace norvel::platform::core::units
