// The two evaluation passes over a token list.
#include "Parser/Evaluate.h"

#include "Parser/OperandSymbols.h"
#include "Symbols/IParseSymbol.h"

namespace norvel::platform::core::units {

namespace {

int RunPass(TokenList& tokens, bool firstPass, const DimensionTag& tag)
{
    // Every symbol either advances or shortens the list, so a pass takes
    // far fewer steps than this, look-ahead included; the bound turns a
    // rewrite that never settles into a failed parse instead of a hang.
    const std::size_t n = tokens.size() + 1;
    EvaluationContext& context = tokens.Context();
    context.stepsLeft = 64 * n * n + 1024;
    TokenList::iterator position = tokens.begin();
    while (position != tokens.end()) {
        if (!position->symbol || !context.TakeStep())
            return kRefuse;
        if (position->symbol->Parse(tokens, position, firstPass, tag) != kGoOn)
            return kRefuse;
    }
    return kGoOn;
}

} // namespace

int Evaluate(TokenList& tokens, const DimensionTag& tag)
{
    tokens.Context().Reset();
    if (tokens.empty())
        return kRefuse;
    if (RunPass(tokens, true, tag) != kGoOn || RunPass(tokens, false, tag) != kGoOn)
        return kRefuse;
    if (tokens.empty() || !TokenAs<const ResultSymbol>(tokens.begin()))
        return kRefuse;
    return kGoOn;
}

} // namespace norvel::platform::core::units
