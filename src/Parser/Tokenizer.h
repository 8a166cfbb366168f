// Cutting typed text into tokens: numbers read with a formatter's number
// token table, and parse symbols found by longest match in the symbol table.
#pragma once

namespace norvel::platform::core::units {

class IParseSymbol;
class NumberTokenTable;
class SymbolTable;
class TokenList;

/// The parse symbol registered for the longest text that text starts with,
/// with one exception: when that text joins units with an operator
/// ("m/s", "kg·m/s") and a power ("^", "²", "³") follows it directly, the
/// text is cut before its last operator, so that the power binds to the
/// last unit alone as if the text had been typed unit by unit: "m/s^2" is
/// m/(s^2). length receives the matched length; null when nothing matches.
IParseSymbol* MatchParseSymbol(const SymbolTable& table, const wchar_t* text, int& length);

/// Appends the tokens of text, up to its end, to tokens: owned numbers and
/// not owned table symbols. A match of length 0 steps over one character.
/// kGoOn when the whole text was read; kRefuse at a position where neither
/// a number nor a registered text starts.
int TokenizeText(const NumberTokenTable& numberTokens, const SymbolTable& table, const wchar_t* text,
                 TokenList& tokens);

} // namespace norvel::platform::core::units
