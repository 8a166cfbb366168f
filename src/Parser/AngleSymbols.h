// Marks of compound notations in typed input: the degree sign, the prime
// and the double prime (12°30'15", 5'3", 1'30"), and the letters d and g,
// which are angle units for an angle and day or gram otherwise.
#pragma once

#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

/// Groups of the requested dimension that the marks read differently.
constexpr int kLengthGroup = 0x2000;
constexpr int kTimeGroup = 0x2C000;

/// A requested dimension with every exponent 0 is read as an angle.
bool isAngleRequest(const DimensionTag& tag);

/// The catalogue group of a requested dimension, 0 when none has it.
int requestedGroup(const DimensionTag& tag);

/// Puts the quantity `value` of unit type `unit`, in base units, into the
/// token at `at` as an owned result. 1 when the unit has no converter or
/// the conversion fails.
int replaceByResult(TokenList& tokens, TokenList::iterator at, int unit, double value);

/// Puts a new owned number into the token at `at`.
void replaceByNumber(TokenList& tokens, TokenList::iterator at, double value, int flags);

/// Keeps the first token only, as the result of `value` in `unit`, and
/// moves `position` to the end. This may erase the calling symbol's own
/// token. 1, with the list unchanged, as replaceByResult.
int finishAsResult(TokenList& tokens, TokenList::iterator& position, int unit, double value);

/// First pass of a letter that stands for a unit: its token becomes an
/// operand of `unit` and `position` steps past it. 1 when the unit has no
/// converter.
int becomeUnit(TokenList& tokens, TokenList::iterator& position, int unit);

/// Folds degrees into minutes (12°30' is 750 minutes) in the first pass.
class DegreeSymbol final : public IParseSymbol {
public:
    DegreeSymbol() : IParseSymbol(eParseDegree) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

/// Feet of a length, minutes of a time or of an angle, in the second pass.
class PrimeSymbol final : public IParseSymbol {
public:
    PrimeSymbol() : IParseSymbol(eParsePrime) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

/// Inches, seconds or arc seconds; ends a compound notation, in the second
/// pass.
class DoublePrimeSymbol final : public IParseSymbol {
public:
    DoublePrimeSymbol() : IParseSymbol(eParseDoublePrime) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

/// "d": the degree sign for an angle, the day otherwise.
class DSymbol final : public IParseSymbol {
public:
    DSymbol() : IParseSymbol(eParseDLetter) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

/// "g": the grad for an angle, the gram otherwise.
class GSymbol final : public IParseSymbol {
public:
    GSymbol() : IParseSymbol(eParseGLetter) {}
    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;
};

template <>
struct ParseKindOf<DegreeSymbol> {
    static constexpr ParseKind exact = eParseDegree;
};
template <>
struct ParseKindOf<PrimeSymbol> {
    static constexpr ParseKind exact = eParsePrime;
};
template <>
struct ParseKindOf<DoublePrimeSymbol> {
    static constexpr ParseKind exact = eParseDoublePrime;
};
template <>
struct ParseKindOf<DSymbol> {
    static constexpr ParseKind exact = eParseDLetter;
};
template <>
struct ParseKindOf<GSymbol> {
    static constexpr ParseKind exact = eParseGLetter;
};

} // namespace norvel::platform::core::units
