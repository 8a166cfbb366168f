// Test helper: turns a list of numbers and symbol objects into a TokenList
// the way the tokenizer builds one (numbers as owned NumberSymbols carrying
// the flags a scanner would give them, shared symbols not owned), and reads
// the outcome of an evaluation back.
#pragma once

#include "Parser/Evaluate.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Symbols/IParseSymbol.h"

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tokens {

using namespace norvel::platform::core::units;

/// One entry to build: a number (implicit from int or double) or a symbol
/// (implicit from a pointer; shared, so not owned unless made with Owned).
struct Tok {
    enum Kind { Number, Shared, Owned } kind = Number;
    double value = 0.0;
    int flags = 0;
    IParseSymbol* symbol = nullptr;

    Tok(int v) : Tok(static_cast<double>(v)) {}
    Tok(double v) : value(v), flags(ScanFlags(v)) {}
    Tok(IParseSymbol* s) : kind(Shared), symbol(s) {}

    /// The flags a scanner gives the shortest text of v: integer digits, a
    /// negative sign for a negative value, a decimal separator and fraction
    /// digits when v has a fraction.
    static int ScanFlags(double v)
    {
        int f = eNSIntegerDigits;
        if (std::signbit(v))
            f |= eNSNegativeSign;
        if (v != std::trunc(v))
            f |= eNSDecimalSeparator | eNSFractionDigits;
        return f;
    }
};

/// A number with explicit scan flags (for instance 2.0 as typed: with a
/// decimal separator although its value is whole).
inline Tok Num(double v, int flags)
{
    Tok t(v);
    t.flags = flags;
    return t;
}

/// A symbol that the list owns (deleted with its token).
inline Tok Owned(IParseSymbol* s)
{
    Tok t(s);
    t.kind = Tok::Owned;
    return t;
}

template <class Entries>
inline TokenList BuildFrom(const Entries& entries)
{
    TokenList list;
    for (const Tok& t : entries) {
        if (t.kind == Tok::Number)
            list.Append(new NumberSymbol(t.value, t.flags), true);
        else
            list.Append(t.symbol, t.kind == Tok::Owned);
    }
    return list;
}

inline TokenList Build(std::initializer_list<Tok> entries)
{
    return BuildFrom(entries);
}

inline TokenList Build(const std::vector<Tok>& entries)
{
    return BuildFrom(entries);
}

/// What an evaluation left: success, and the result's factor (the value in
/// base units) and dimension.
struct Outcome {
    bool ok = false;
    double base = NAN;
    DimensionTag tag;
};

inline Outcome EvaluateTokens(TokenList& list, const DimensionTag& requested)
{
    Outcome out;
    if (Evaluate(list, requested) != 0)
        return out;
    const ResultSymbol* result = TokenAs<const ResultSymbol>(list.begin());
    if (!result || !result->GetConverter())
        return out;
    out.ok = true;
    out.base = result->GetConverter()->GetFactor();
    out.tag = result->GetConverter()->GetDimTag();
    return out;
}

inline Outcome EvaluateTokens(const std::vector<Tok>& entries, const DimensionTag& requested)
{
    TokenList list = Build(entries);
    return EvaluateTokens(list, requested);
}

inline std::string Describe(const DimensionTag& t)
{
    std::ostringstream s;
    s << "[" << t.length << " " << t.mass << " " << t.time << " " << t.electricCurrent << " "
      << t.temperature << " " << t.amountOfSubstance << " " << t.luminousIntensity << "]";
    return s.str();
}

} // namespace tokens
