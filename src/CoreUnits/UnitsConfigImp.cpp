// Builds the catalogue index from the table rows.
#include "CoreUnits/UnitsConfigImp.h"

#include "CoreUnits/GlobalNameRules.h"
#include "CoreUnits/UnitCatalogue.h"

#include <cstring>
#include <string>

namespace norvel::platform::core::units {

namespace {

const char kKeySeparators[] = " \t\n\v\f\r";

} // namespace

const UnitsConfigImp& UnitsConfigImp::Instance()
{
    static const UnitsConfigImp instance;
    return instance;
}

UnitsConfigImp::UnitsConfigImp()
{
    int groupCount = 0;
    int unitCount = 0;
    const catalogue::GroupRow* groupRows = catalogue::Groups(&groupCount);
    const catalogue::UnitRow* unitRows = catalogue::Units(&unitCount);

    m_groups.reserve(groupCount);
    for (int g = 0; g < groupCount; ++g) {
        const catalogue::GroupRow& row = groupRows[g];
        const DimensionTag tag(row.dim[0], row.dim[1], row.dim[2], row.dim[3], row.dim[4],
                               row.dim[5], row.dim[6]);
        m_groups.push_back(Group{GroupId(row.number), tag, row.globalName, 0, 0});
        m_groupNames.emplace(row.globalName, GroupId(row.number));
    }

    // Rows come in id order, so each group's units are one run. The tables
    // are sized once: a unit has its type name and about three symbols.
    m_units.reserve(unitCount);
    m_unitSlots.resize(m_groups.size());
    m_typeNames.reserve(size_t(unitCount));
    m_symbolNames.reserve(size_t(unitCount) * 3);
    for (int u = 0; u < unitCount; ++u) {
        const catalogue::UnitRow& row = unitRows[u];
        const int groupNumber = GroupNumberOf(row.id);
        if (groupNumber < 1 || groupNumber > groupCount)
            continue;
        Group& group = m_groups[groupNumber - 1];
        if (group.unitCount == 0)
            group.firstUnit = int(m_units.size());
        ++group.unitCount;

        Unit unit{UnitConverter(row.id, row.factor, row.offset, group.tag),
                  GlobalNameRules::CamelCase(row.name), {}};
        unit.symbolGlobalNames.push_back(GlobalNameRules::ForTypeNameSymbol(unit.globalName, 1));
        // The keys are separated by white space; a stream per row would cost
        // more than the rest of the catalogue's set-up.
        const char* keys = row.keys ? row.keys : "";
        for (;;) {
            while (*keys && std::strchr(kKeySeparators, *keys))
                ++keys;
            if (!*keys)
                break;
            const char* end = keys;
            while (*end && !std::strchr(kKeySeparators, *end))
                ++end;
            const std::string key(keys, end);
            keys = end;
            const int variant = int(unit.symbolGlobalNames.size()) + 1;
            unit.symbolGlobalNames.push_back(key == "@"
                ? GlobalNameRules::ForTypeNameSymbol(unit.globalName, variant)
                : GlobalNameRules::FromKey(key));
        }

        m_typeNames.emplace(unit.globalName, row.id);
        for (size_t v = 0; v < unit.symbolGlobalNames.size(); ++v)
            m_symbolNames.emplace(unit.symbolGlobalNames[v], SymbolId(row.id, int(v + 1)));
        std::vector<int>& slots = m_unitSlots[size_t(groupNumber - 1)];
        const size_t slot = size_t(IndexOf(row.id) - 1);
        if (slots.size() <= slot)
            slots.resize(slot + 1, -1);
        slots[slot] = int(m_units.size());
        m_units.push_back(std::move(unit));
    }
}

const UnitsConfigImp::Group* UnitsConfigImp::FindGroup(int groupId) const
{
    if (groupId & ~kGroupMask)
        return nullptr;
    const int number = GroupNumberOf(groupId);
    if (number < 1 || number > int(m_groups.size()))
        return nullptr;
    return &m_groups[number - 1];
}

const UnitsConfigImp::Unit* UnitsConfigImp::FindUnit(int typeId) const
{
    if ((typeId & ~kTypeMask) || IndexOf(typeId) == 0)
        return nullptr;
    const int group = GroupNumberOf(typeId);
    if (group < 1 || group > int(m_unitSlots.size()))
        return nullptr;
    const std::vector<int>& slots = m_unitSlots[size_t(group - 1)];
    const size_t slot = size_t(IndexOf(typeId) - 1);
    if (slot >= slots.size() || slots[slot] < 0)
        return nullptr;
    return &m_units[size_t(slots[slot])];
}

const UnitsConfigImp::Unit* UnitsConfigImp::FindUnitOfUnitOrSymbol(int id) const
{
    if (id < 0 || (id & ~kIdMask) != 0)
        return nullptr;
    const Unit* unit = FindUnit(TypeOf(id));
    if (!unit)
        return nullptr;
    const int variant = VariantOf(id);
    if (variant > int(unit->symbolGlobalNames.size()))
        return nullptr;
    return unit;
}

const std::string* UnitsConfigImp::GlobalName(int id) const
{
    if (id < 0)
        return nullptr;
    if ((id & ~kGroupMask) == 0) {
        const Group* group = FindGroup(id);
        return group ? &group->globalName : nullptr;
    }
    const Unit* unit = FindUnitOfUnitOrSymbol(id);
    if (!unit)
        return nullptr;
    const int variant = VariantOf(id);
    return variant == 0 ? &unit->globalName : &unit->symbolGlobalNames[variant - 1];
}

int UnitsConfigImp::GroupByName(const std::string& name) const
{
    const auto it = m_groupNames.find(name);
    return it == m_groupNames.end() ? 0 : it->second;
}

int UnitsConfigImp::TypeByName(const std::string& name) const
{
    const auto it = m_typeNames.find(name);
    return it == m_typeNames.end() ? 0 : it->second;
}

int UnitsConfigImp::SymbolByName(const std::string& name) const
{
    const auto it = m_symbolNames.find(name);
    return it == m_symbolNames.end() ? 0 : it->second;
}

} // namespace norvel::platform::core::units
