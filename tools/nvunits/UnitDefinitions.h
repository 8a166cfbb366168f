// The published definition behind each unit of the catalogue, as the table
// beside the catalogue (src/CoreUnits/UnitDefinitions.txt) gives it; the same
// texts as docs/units.md.
#pragma once

#include <QString>

namespace nvunits {

struct UnitDefinition {
    QString factor;     // factor to the group's base unit, as docs/units.md writes it
    QString definition; // in words and numbers, as published
    QString source;
    QString choice;     // for a name with several meanings: which one, and the others
};

/// The definition of unit type id; false when the table has none.
bool findDefinition(int id, UnitDefinition* out);

} // namespace nvunits
