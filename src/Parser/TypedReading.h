// The second reading of typed text, tried when the ordinary one fails: the
// forms people type that the ordinary reading cannot take. Pasted characters
// become the ones the parser knows, "*" and "x"-like marks multiply, SI
// prefixes go before the symbols that take them, negative and plain-digit
// exponents are powers, quantities of one dimension in a row add up
// ("5 ft 3 in", "5 m + 3 ft") and quantities joined by a product mark
// multiply ("3 m × 4 m"). A text the ordinary reading reads never gets here,
// so nothing it reads changes.
#pragma once

#include "NvCoreUnits.h"

#include <string>

namespace norvel::platform::core::units {

class NumberTokenTable;
class SymbolTable;
class TokenList;

/// What ReadTypedText made of a text.
enum TypedReadingResult {
    eTRRead = 0,      // tokens hold one result
    eTRFailed = 1,    // the text is no quantity
    eTRUnitless = 2,  // tokens hold numbers without a unit, for the default unit
};

/// Whether tokens are numbers, with the spaces and fraction bars between
/// them, and nothing else: a number, a fraction or a mixed number typed
/// without a unit.
bool IsUnitlessTokens(const TokenList& tokens);

/// The text with pasted characters replaced by the ones the parser reads:
/// U+2212 minus, no-break, narrow no-break and thin spaces and tabs,
/// full-width forms, vulgar fractions, the fraction slash, ordinal and ring
/// marks for the degree sign, "*", U+00D7 and U+22C5 for the middle dot, a
/// "." between two letters, superscript exponents. A character that is one
/// of the formatter's own number strings (its separators, signs, digits) is
/// kept as it is.
std::wstring NormaliseTypedText(const NumberTokenTable& numbers, const wchar_t* text);

/// Reads text the second way, for the requested dimension tag.
TypedReadingResult ReadTypedText(const NumberTokenTable& numbers, const SymbolTable& table, const wchar_t* text,
                                 const DimensionTag& tag, TokenList& tokens);

} // namespace norvel::platform::core::units
