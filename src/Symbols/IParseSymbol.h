// Parse side of a symbol: what the symbol does to the tokens of an
// expression being read.
#pragma once

#include "NvCoreUnits.h"
#include "Symbols/ISymbol.h"
#include "Symbols/TokenList.h"

#include <type_traits>

namespace norvel::platform::core::units {

/// What a parse symbol is, as far as the evaluation and the readers ask at
/// nearly every token: the classes they test for carry their own value, and
/// every operand and every operator carries its family's flag as well. Any
/// other class is eParseOther, and questions about it take the ordinary cast.
enum ParseKind : unsigned char {
    eParseOther = 0,
    eParseNumber,
    eParseSpace,
    eParseDash,
    eParseDegree,
    eParsePrime,
    eParseDoublePrime,
    eParseDLetter,
    eParseGLetter,
    eParseNorth,
    eParseSouth,
    eParseEast,
    eParseWest,

    eParseOperandFlag = 0x40,
    eParseResult = eParseOperandFlag | 1,

    eParseOperatorFlag = 0x80,
    eParseDivision = eParseOperatorFlag | 1,
    eParseMultiplication = eParseOperatorFlag | 2,
    eParseCaret = eParseOperatorFlag | 3,
    eParseSquare = eParseOperatorFlag | 4,
    eParseCubic = eParseOperatorFlag | 5,
    eParseLeftParenthesis = eParseOperatorFlag | 6,
    eParseRightParenthesis = eParseOperatorFlag | 7,
};

class IParseSymbol : public virtual ISymbol {
public:
    const IParseSymbol* ParseSide() const final { return this; }

    ParseKind GetParseKind() const { return m_parseKind; }

    /// Rewrites tokens for the token at position, which the call leaves where
    /// the evaluation continues (a valid position of tokens or its end).
    /// firstPass tells which of the two evaluation passes runs; tag is the
    /// dimension the caller asked for. Returns kGoOn, or kRefuse to fail the
    /// whole parse. Per-parse state lives in tokens.Context(), never in
    /// the symbol, which may be shared by every parse.
    virtual int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                      const DimensionTag& tag) const = 0;

protected:
    IParseSymbol() = default;
    explicit IParseSymbol(ParseKind kind) : m_parseKind(kind) {}

private:
    ParseKind m_parseKind = eParseOther;
};

/// The kind that tells a parse symbol is a T: for a final class its own
/// value (exact), for a family its flag (flag); declared beside each class
/// that has one. Only the class named is meant, never a class derived from it.
template <class T>
struct ParseKindOf {
};

namespace detail {

template <class T, class = void>
struct HasExactParseKind : std::false_type {
};
template <class T>
struct HasExactParseKind<T, std::void_t<decltype(ParseKindOf<T>::exact)>> : std::true_type {
};
template <class T, class = void>
struct HasParseKindFlag : std::false_type {
};
template <class T>
struct HasParseKindFlag<T, std::void_t<decltype(ParseKindOf<T>::flag)>> : std::true_type {
};

} // namespace detail

/// A parse symbol seen as T, or null when it is of another kind; the same
/// answer as SymbolCast, from the kind where T has one.
template <class T>
inline T* ParseSymbolAs(IParseSymbol* symbol)
{
    using U = std::remove_const_t<T>;
    if constexpr (detail::HasExactParseKind<U>::value) {
        static_assert(std::is_final<U>::value, "a class derived from it would share its kind");
        return symbol && symbol->GetParseKind() == ParseKindOf<U>::exact ? static_cast<T*>(symbol) : nullptr;
    } else if constexpr (detail::HasParseKindFlag<U>::value) {
        return symbol && (symbol->GetParseKind() & ParseKindOf<U>::flag) != 0 ? static_cast<T*>(symbol)
                                                                               : nullptr;
    } else {
        return SymbolCast<T>(symbol);
    }
}

/// The symbol of a token seen as T, or null when it is of another kind.
template <class T>
inline T* TokenAs(const ParseToken& token)
{
    return ParseSymbolAs<T>(token.symbol);
}

/// The same for a position; end() (or any position not in a list) must not
/// be passed.
template <class T>
inline T* TokenAs(TokenList::const_iterator position)
{
    return ParseSymbolAs<T>(position->symbol);
}

} // namespace norvel::platform::core::units
