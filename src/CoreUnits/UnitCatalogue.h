// The unit catalogue: the single table of groups and unit types that both
// libraries read. NvCoreUnits builds its converters and global names from
// it; NvCoreUnitsUI builds its English name tables and symbol keys from it.
#pragma once

namespace norvel::platform::core::units::catalogue {

/// The number of unit groups; group numbers run from 1 to it.
constexpr int kGroupCount = 73;

struct GroupRow {
    int number;             // 1..kGroupCount; the group id is GroupId(number)
    const char* name;       // English name
    const char* globalName; // language-neutral name used in translation contexts
    signed char dim[7];     // L, M, T, I, Theta, N, J exponents
};

struct UnitRow {
    int id;           // group id + index (from 1)
    const char* name; // English unit type name
    const char* keys; // kind-0 keys of variants 2.. separated by spaces; "@" = shows the type name
    double factor;    // value * factor + offset = value in the coherent SI unit
    double offset;
};

/// Rows in id order. The counts exclude any end marker.
const GroupRow* Groups(int* count);
const UnitRow* Units(int* count);

} // namespace norvel::platform::core::units::catalogue
