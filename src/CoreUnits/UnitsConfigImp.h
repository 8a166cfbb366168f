// The index over the catalogue table that UnitsConfig and UnitsUtilities answer
// from: one converter per unit type, the symbol variants, and global names in
// both directions. The names and the index are constant arrays worked out
// from the catalogue when the library is built; only the converters are made
// in a process, a group at a time on first use, and never torn down, so an
// exiting process does no work for them.
#pragma once

#include "CoreUnits/UnitIdLayout.h"
#include "NvCoreUnits.h"

namespace norvel::platform::core::units {

class UnitsConfigImp {
public:
    /// A unit group of the catalogue, by its place (0-based) in id order.
    struct Group {
        int id;
        const char* globalName;
        int firstUnit; // unit index (0-based, catalogue order) of its first unit type
        int unitCount;
    };

    /// The process-wide index (it holds nothing of its own).
    static const UnitsConfigImp& Instance();

    static int GroupCount();
    static Group GroupAt(int index);
    /// Index of a group id, or -1.
    static int FindGroup(int groupId);
    /// Id of the first group with unit types whose dimension is tag; 0 if none.
    static int GroupOfTag(const DimensionTag& tag);

    static int UnitCount();
    static int UnitIdAt(int unit);
    static int SymbolCountAt(int unit);
    /// Unit index of a unit type id (variant 0), or -1.
    static int FindUnit(int typeId);
    /// Unit index of a unit type id or of a symbol id with an existing variant, or -1.
    static int FindUnitOfUnitOrSymbol(int id);
    /// UnitsConfig::GetUnitTypes and GetUnitSymbols: the count, and the ids
    /// in out unless it is null; 0 for an unknown group or unit type.
    static int TypesOf(int groupId, int* out);
    static int SymbolsOf(int typeId, int* out);

    /// Global name of a group, unit type or symbol id; null if unknown.
    static const char* GlobalName(int id);
    /// Reverse look-ups by global name; 0 for an unknown, null, empty or
    /// non-ASCII name.
    static int GroupByName(const wchar_t* name);
    static int TypeByName(const wchar_t* name);
    static int SymbolByName(const wchar_t* name);

    /// The converter of a unit type id or of a symbol id with an existing
    /// variant, or null. A group's converters are made when one of them is
    /// first asked for (thread-safe) and stay until the process ends: they hold
    /// no resources, so nothing is registered to run at exit.
    static const UnitConverter* ConverterOf(int id);

private:
    UnitsConfigImp() = default;
};

} // namespace norvel::platform::core::units
