// How the widgets read and write a field's text: the one place where they
// call the formatter's Parse and Format, and where a failed reading becomes
// a state (still incomplete or wrong) with a reason and the part of the text
// it concerns.
#pragma once

#include "NvUnitsFormatter.h"

#include <QString>

namespace norvel::platform::core::units {

struct FieldReading {
    enum Outcome {
        Read,       // a quantity of the dimension asked for
        Incomplete, // not one yet, but more typing can make it one
        Failed,     // more typing cannot make it one
    };
    Outcome outcome = Failed;
    double value = 0.0;
    // For Incomplete and Failed: why, for the user, and the part of the text
    // (in UTF-16 units) that the reason is about.
    QString reason;
    int position = 0;
    int length = 0;
};

// Reads text as a quantity expressed in unit.
FieldReading ReadFieldText(const UnitsFormatter& formatter, const QString& text, int unit);

// The value, given in unit, written with symbol (0: the unit's default); an
// empty text when the formatter cannot write it.
QString FormatFieldValue(const UnitsFormatter& formatter, double value, int unit, int symbol);

// The reason with where it applies, as the field's tool tip shows it; the
// character is counted from 1 for the user.
QString DescribeFailure(const FieldReading& reading);

} // namespace norvel::platform::core::units
