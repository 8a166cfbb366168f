// Test helper: turns a list of numbers, symbol objects and unit operands
// into a TokenList the way the tokenizer builds one (numbers as owned
// NumberSymbols carrying the flags a scanner would give them, shared symbols
// not owned), offers one shared object per built-in symbol class as the
// symbol table keeps them, and reads the outcome of an evaluation back.
#pragma once

#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/Evaluate.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Symbols/IParseSymbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tokens {

using namespace norvel::platform::core::units;

/// One entry to build: a number (implicit from int or double), a symbol
/// (implicit from a pointer; shared, so not owned unless made with Owned) or
/// a unit of the catalogue as an operand (UnitOperand).
struct Tok {
    enum Kind { Number, Shared, Owned, Unit } kind = Number;
    double value = 0.0;
    int flags = 0;
    IParseSymbol* symbol = nullptr;
    int unit = 0;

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

/// The unit id of the catalogue as an owned operand, as a unit symbol
/// stands in the list once it has been read.
inline Tok UnitOperand(int id)
{
    Tok t(nullptr);
    t.kind = Tok::Unit;
    t.unit = id;
    return t;
}

/// One shared object per built-in symbol class, as the symbol table keeps
/// them; lists refer to them without owning them.
struct BuiltInSymbols {
    SpaceSymbol space;
    DashSymbol dash;
    DegreeSymbol degree;
    PrimeSymbol prime;
    DoublePrimeSymbol doublePrime;
    NorthSymbol north;
    SouthSymbol south;
    EastSymbol east;
    WestSymbol west;
    DSymbol d;
    GSymbol g;
    DivisionSymbol slash;
    MultiplicationSymbol dot;
};

inline BuiltInSymbols& BuiltIns()
{
    static BuiltInSymbols symbols;
    return symbols;
}

template <class Entries>
inline TokenList BuildFrom(const Entries& entries)
{
    TokenList list;
    for (const Tok& t : entries) {
        if (t.kind == Tok::Number) {
            list.Append(new NumberSymbol(t.value, t.flags), true);
        } else if (t.kind == Tok::Unit) {
            const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(t.unit);
            EXPECT_NE(nullptr, c) << std::hex << t.unit;
            if (c)
                list.Append(new GenericOperand(*c), true);
        } else {
            list.Append(t.symbol, t.kind == Tok::Owned);
        }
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

/// value in the unit unitId, converted to base units.
inline double InBase(int unitId, double value)
{
    const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(unitId);
    double base = NAN;
    if (c)
        c->ConvertToBase(value, &base, c->GetDimTag());
    return base;
}

inline std::string Describe(const DimensionTag& t)
{
    std::ostringstream s;
    s << "[" << t.length << " " << t.mass << " " << t.time << " " << t.electricCurrent << " "
      << t.temperature << " " << t.amountOfSubstance << " " << t.luminousIntensity << "]";
    return s.str();
}

} // namespace tokens
