// Spaces and dashes of typed input. They never stand for anything
// themselves: a space between two units multiplies them and otherwise
// vanishes; a dash joins a compound quantity (5'-3") or multiplies two
// units (N-m).
#pragma once

#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

class SpaceSymbol final : public IParseSymbol {
public:
    /// The same in both passes.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

class DashSymbol final : public IParseSymbol {
public:
    /// The same in both passes; a dash always meets the first one.
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

} // namespace norvel::platform::core::units
