// The evaluation of a token list: two passes in which the tokens rewrite the
// list until one result quantity remains.
#pragma once

#include "NvCoreUnits.h"
#include "Symbols/TokenList.h"

namespace norvel::platform::core::units {

/// Runs the first and the second pass over tokens for the requested
/// dimension tag. kGoOn when the list then starts with a ResultSymbol,
/// kRefuse otherwise. Starts with a fresh per-parse context on the list.
int Evaluate(TokenList& tokens, const DimensionTag& tag);

} // namespace norvel::platform::core::units
