// Builds token lists the way the tokenizer does (owned numbers, shared
// symbols not owned) and reads the result of an evaluation back in base
// units.
#pragma once

#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/Evaluate.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <string>

namespace flow {

using namespace norvel::platform::core::units;

// One shared object per built-in class, as the symbol table keeps them.
struct Shared {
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

inline Shared& shared()
{
    static Shared s;
    return s;
}

/// One token of a list to build: a number, a shared symbol or a unit.
struct Tok {
    enum Kind { Number, Symbol, Unit } kind;
    double value = 0;
    int flags = 0;
    IParseSymbol* symbol = nullptr;
    int unit = 0;
};

/// A number as the scanner reads it: a minus sign sets eNSNegativeSign.
inline Tok num(double v)
{
    Tok t{Tok::Number};
    t.value = v;
    t.flags = eNSIntegerDigits | (std::signbit(v) ? eNSNegativeSign : 0);
    return t;
}

inline Tok sym(IParseSymbol& s)
{
    Tok t{Tok::Symbol};
    t.symbol = &s;
    return t;
}

/// A unit symbol of the catalogue, standing for one unit as an operand.
inline Tok unit(int id)
{
    Tok t{Tok::Unit};
    t.unit = id;
    return t;
}

inline Tok sp() { return sym(shared().space); }
inline Tok dash() { return sym(shared().dash); }
inline Tok deg() { return sym(shared().degree); }
inline Tok prime() { return sym(shared().prime); }
inline Tok dprime() { return sym(shared().doublePrime); }
inline Tok N() { return sym(shared().north); }
inline Tok S() { return sym(shared().south); }
inline Tok E() { return sym(shared().east); }
inline Tok W() { return sym(shared().west); }
inline Tok d() { return sym(shared().d); }
inline Tok g() { return sym(shared().g); }
inline Tok slash() { return sym(shared().slash); }

inline TokenList build(const std::vector<Tok>& tokens)
{
    TokenList list;
    for (const Tok& t : tokens) {
        switch (t.kind) {
        case Tok::Number:
            list.Append(new NumberSymbol(t.value, t.flags), true);
            break;
        case Tok::Symbol:
            list.Append(t.symbol, false);
            break;
        case Tok::Unit: {
            const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(t.unit);
            EXPECT_NE(nullptr, c) << std::hex << t.unit;
            if (c)
                list.Append(new GenericOperand(*c), true);
            break;
        }
        }
    }
    return list;
}

/// value in unit, converted to base units.
inline double inBase(int unitId, double value)
{
    const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(unitId);
    double base = NAN;
    if (c)
        c->ConvertToBase(value, &base, c->GetDimTag());
    return base;
}

/// Evaluates tokens; on success gives the result in base units and its tag.
inline bool evaluate(TokenList& tokens, const DimensionTag& tag, double& base,
                     DimensionTag* resultTag = nullptr)
{
    if (Evaluate(tokens, tag) != 0)
        return false;
    const ResultSymbol* result = TokenAs<const ResultSymbol>(tokens.begin());
    if (!result || !result->GetConverter())
        return false;
    base = result->GetConverter()->GetFactor();
    if (resultTag)
        *resultTag = result->GetConverter()->GetDimTag();
    return true;
}

const DimensionTag kAngle;
const DimensionTag kLength(1, 0, 0);
const DimensionTag kMass(0, 1, 0);
const DimensionTag kTime(0, 0, 1);
const DimensionTag kForce(1, 1, -2);
const DimensionTag kTorque(2, 1, -2);

} // namespace flow
