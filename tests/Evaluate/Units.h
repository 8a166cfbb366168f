// Shared symbol objects for the evaluation tests, as the symbol table keeps
// them: unit symbols of the catalogue and one object per operator.
#pragma once

#include "Parser/OperatorSymbols.h"
#include "Symbols/GenericSymbol2.h"
#include "Symbols/LinearSymbol2.h"

namespace units_for_tests {

using namespace norvel::platform::core::units;

struct Symbols {
    GenericSymbol2 m{"m", 0x2001, 0};
    GenericSymbol2 cm{"cm", 0x200D, 0};
    GenericSymbol2 in{"in", 0x2016, 0};
    GenericSymbol2 s{"s", 0x2C001, 0};
    GenericSymbol2 kg{"kg", 0x5001, 0};
    GenericSymbol2 unknown{"??", 0x2FFF, 0};
    LinearSymbol2 degC{"\u00B0C", 0x2A002, 0x2A001, SimpleFormatSymbol2::kAttached};
    LinearSymbol2 degF{"\u00B0F", 0x2A003, 0x2A004, SimpleFormatSymbol2::kAttached};
    DivisionSymbol slash;
    MultiplicationSymbol dot;
    CaretSymbol caret;
    SquareSymbol sq;
    CubicSymbol cube;
    LeftParenthesisSymbol lp;
    RightParenthesisSymbol rp;
};

inline Symbols& Shared()
{
    static Symbols symbols;
    return symbols;
}

const DimensionTag kNone;
const DimensionTag kLength(1, 0, 0);
const DimensionTag kMass(0, 1, 0);
const DimensionTag kTime(0, 0, 1);
const DimensionTag kTemperature(0, 0, 0, 0, 1);

constexpr double kInch = 0.0254;

} // namespace units_for_tests
