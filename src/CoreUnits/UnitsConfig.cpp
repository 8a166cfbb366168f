// UnitsConfig: the exported handle over the catalogue index.
#include "NvCoreUnits.h"

#include "CoreUnits/UnitsConfigImp.h"

namespace norvel::platform::core::units {

UnitsConfig* UnitsConfig::GetInstance()
{
    static UnitsConfig instance;
    return &instance;
}

UnitsConfig::UnitsConfig() : m_imp(&UnitsConfigImp::Instance())
{
}

UnitsConfig::~UnitsConfig() = default;

const UnitConverter* UnitsConfig::FindConverter(int id) const
{
    const UnitsConfigImp::Unit* unit = m_imp->FindUnitOfUnitOrSymbol(id);
    return unit ? &unit->converter : nullptr;
}

int UnitsConfig::FindUnitGroup(const DimensionTag& tag) const
{
    for (const UnitsConfigImp::Group& group : m_imp->groups()) {
        if (group.unitCount > 0 && group.tag == tag)
            return group.id;
    }
    return 0;
}

int UnitsConfig::GetUnitGroups(int* out) const
{
    const auto& groups = m_imp->groups();
    if (out) {
        for (size_t g = 0; g < groups.size(); ++g)
            out[g] = groups[g].id;
    }
    return int(groups.size());
}

int UnitsConfig::GetUnitTypes(int group, int* out) const
{
    const UnitsConfigImp::Group* g = m_imp->FindGroup(group);
    if (!g)
        return 0;
    if (out) {
        for (int u = 0; u < g->unitCount; ++u)
            out[u] = m_imp->units()[g->firstUnit + u].converter.GetUnitId();
    }
    return g->unitCount;
}

int UnitsConfig::GetUnitSymbols(int type, int* out) const
{
    const UnitsConfigImp::Unit* unit = m_imp->FindUnit(type);
    if (!unit)
        return 0;
    const int count = int(unit->symbolGlobalNames.size());
    if (out) {
        for (int v = 1; v <= count; ++v)
            out[v - 1] = SymbolId(type, v);
    }
    return count;
}

std::wstring UnitsConfig::GetGlobalName(int id) const
{
    const std::string* name = m_imp->GlobalName(id);
    if (!name)
        return std::wstring();
    return std::wstring(name->begin(), name->end());
}

} // namespace norvel::platform::core::units
