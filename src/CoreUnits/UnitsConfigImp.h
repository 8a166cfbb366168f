// The index over the catalogue table that UnitsConfig and UnitsUtilities answer
// from: one converter per unit type, the symbol variants, and global names in
// both directions. Built once, immutable afterwards, so reads need no lock.
#pragma once

#include "CoreUnits/UnitIdLayout.h"
#include "NvCoreUnits.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace norvel::platform::core::units {

class UnitsConfigImp {
public:
    struct Group {
        int id;
        DimensionTag tag;
        std::string globalName;
        int firstUnit; // index into units()
        int unitCount;
    };
    struct Unit {
        UnitConverter converter;
        std::string globalName;
        // Global names of variants 1..n; element v-1 is variant v.
        std::vector<std::string> symbolGlobalNames;
    };

    /// The process-wide index, built on first use (thread-safe).
    static const UnitsConfigImp& Instance();

    const std::vector<Group>& groups() const { return m_groups; }
    const std::vector<Unit>& units() const { return m_units; }

    /// Group of a group id, or null.
    const Group* FindGroup(int groupId) const;
    /// Unit of a unit type id (variant 0), or null.
    const Unit* FindUnit(int typeId) const;
    /// Unit of a unit type id or of a symbol id with an existing variant, or null.
    const Unit* FindUnitOfUnitOrSymbol(int id) const;
    /// Global name of a group, unit type or symbol id; null if unknown.
    const std::string* GlobalName(int id) const;

    /// Reverse look-ups by global name; 0 if unknown.
    int GroupByName(const std::string& name) const;
    int TypeByName(const std::string& name) const;
    int SymbolByName(const std::string& name) const;

private:
    UnitsConfigImp();

    std::vector<Group> m_groups;
    std::vector<Unit> m_units;
    // Index into m_units by group and type index (index - 1), -1 for no
    // unit: every format and parse asks for a unit, and this costs no hashing.
    std::vector<std::vector<int>> m_unitSlots;
    std::unordered_map<std::string, int> m_groupNames;
    std::unordered_map<std::string, int> m_typeNames;
    std::unordered_map<std::string, int> m_symbolNames;
};

} // namespace norvel::platform::core::units
