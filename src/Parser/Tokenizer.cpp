// Tokenizer of the ordinary reading. The longest match alone would read a
// registered compound text such as "m/s" followed by "^2" as (m/s)^2; no one
// means that, so a power right after such a text makes the match back off.
#include "Parser/Tokenizer.h"

#include "Formatter/ReadNumber.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Symbols/TokenList.h"

namespace norvel::platform::core::units {

namespace {

// The built-in symbol of exactly one character at text, or null.
const IParseSymbol* SingleCharacterSymbol(const SymbolTable& table, const wchar_t* text)
{
    int length = 0;
    const IParseSymbol* symbol = table.FindParseSymbol(text, 1, length);
    return symbol && length == 1 ? symbol : nullptr;
}

bool IsPower(const IParseSymbol* symbol)
{
    const ParseKind kind = symbol ? symbol->GetParseKind() : eParseOther;
    return kind == eParseCaret || kind == eParseSquare || kind == eParseCubic;
}

bool IsJoiningOperator(const IParseSymbol* symbol)
{
    const ParseKind kind = symbol ? symbol->GetParseKind() : eParseOther;
    return kind == eParseDivision || kind == eParseMultiplication;
}

} // namespace

IParseSymbol* MatchParseSymbol(const SymbolTable& table, const wchar_t* text, int& length)
{
    int found = 0;
    IParseSymbol* symbol = table.FindParseSymbol(text, found);
    if (!symbol || found < 2 || text[found] == 0 || !IsPower(SingleCharacterSymbol(table, text + found))) {
        if (symbol)
            length = found;
        return symbol;
    }
    // The operator itself is a registered text of its own; everything
    // after the last one is the unit the power belongs to.
    int lastOperator = -1;
    for (int i = 1; i < found; ++i) {
        if (IsJoiningOperator(SingleCharacterSymbol(table, text + i)))
            lastOperator = i;
    }
    if (lastOperator > 0) {
        int shorter = 0;
        if (IParseSymbol* head = table.FindParseSymbol(text, lastOperator, shorter)) {
            if (shorter > 0) {
                length = shorter;
                return head;
            }
        }
    }
    length = found;
    return symbol;
}

int TokenizeText(const NumberTokenTable& numberTokens, const SymbolTable& table, const wchar_t* text,
                 TokenList& tokens)
{
    if (!text)
        return kRefuse;
    const wchar_t* p = text;
    while (*p != 0) {
        double value = 0.0;
        int flags = 0;
        const int read = ReadNumber(numberTokens, p, value, flags);
        if (read > 0) {
            tokens.Append(new NumberSymbol(value, flags), true);
            p += read;
            continue;
        }
        int length = 0;
        IParseSymbol* symbol = MatchParseSymbol(table, p, length);
        if (!symbol)
            return kRefuse;
        tokens.Append(symbol, false);
        p += length > 0 ? length : 1;
    }
    return kGoOn;
}

} // namespace norvel::platform::core::units
