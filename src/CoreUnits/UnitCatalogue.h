// The unit catalogue: the single table of groups and unit types that both
// libraries read. NvCoreUnits builds its converters and global names from
// it; NvCoreUnitsUI builds its English name tables and symbol keys from it.
#pragma once

#include <cstdint>

namespace norvel::platform::core::units::catalogue {

/// The number of unit groups; group numbers run from 1 to it.
constexpr int kGroupCount = 73;

/// A text of the rows: their names and key lists sit in one block of
/// constant bytes, and a row holds where each starts, so that the rows
/// need no relocation when the library is loaded and are never written.
const char* Text(std::uint32_t at);

struct GroupRow {
    int number;                // 1..kGroupCount; the group id is GroupId(number)
    std::uint32_t nameAt;      // English name
    std::uint32_t globalNameAt; // language-neutral name used in translation contexts
    signed char dim[7];        // L, M, T, I, Theta, N, J exponents

    const char* name() const { return Text(nameAt); }
    const char* globalName() const { return Text(globalNameAt); }
};

struct UnitRow {
    int id;               // group id + index (from 1)
    std::uint32_t nameAt; // English unit type name
    std::uint32_t keysAt; // kind-0 keys of variants 2.. separated by spaces; "@" = shows the type name
    double factor;        // value * factor + offset = value in the coherent SI unit
    double offset;

    const char* name() const { return Text(nameAt); }
    const char* keys() const { return Text(keysAt); }
};

/// Rows in id order. The counts exclude any end marker.
const GroupRow* Groups(int* count);
const UnitRow* Units(int* count);

} // namespace norvel::platform::core::units::catalogue
