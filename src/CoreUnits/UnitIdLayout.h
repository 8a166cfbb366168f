// How the ids of unit groups, unit types and unit symbols are laid out:
// bits 12 to 19 the group number, bits 0 to 11 the unit type's index in its
// group, bits 20 to 27 the variant of the symbol, each counted from 1. A
// group id has index and variant 0, a unit type id variant 0. Both libraries
// take ids apart and put them together with these alone.
#pragma once

namespace norvel::platform::core::units {

constexpr int kIndexMask = 0xFFF;
constexpr int kGroupShift = 12;
constexpr int kGroupMask = 0xFF << kGroupShift;
constexpr int kTypeMask = kGroupMask | kIndexMask;
constexpr int kVariantShift = 20;
constexpr int kVariantMask = 0xFF << kVariantShift;
constexpr int kIdMask = kVariantMask | kTypeMask;

/// The group id of an id.
constexpr int GroupOf(int id) { return id & kGroupMask; }
/// The unit type id of a unit type or symbol id: its variant dropped.
constexpr int TypeOf(int id) { return id & kTypeMask; }
/// The variant of a symbol id; 0 for a group or unit type id.
constexpr int VariantOf(int id) { return (id & kVariantMask) >> kVariantShift; }
/// The group's number (group k has the id k << kGroupShift).
constexpr int GroupNumberOf(int id) { return GroupOf(id) >> kGroupShift; }
/// The unit type's index in its group; 0 for a group id.
constexpr int IndexOf(int id) { return id & kIndexMask; }

/// The id of group number.
constexpr int GroupId(int number) { return number << kGroupShift; }
/// The id of variant of a unit type.
constexpr int SymbolId(int type, int variant) { return (variant << kVariantShift) | type; }

static_assert(kGroupMask == 0xFF000 && kVariantMask == 0xFF00000 && kIdMask == 0xFFFFFFF,
              "the id layout is part of the exported interface");

} // namespace norvel::platform::core::units
