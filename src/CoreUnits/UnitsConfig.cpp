// UnitsConfig: the exported handle over the catalogue index.
#include "NvCoreUnits.h"

#include "CoreUnits/UnitsConfigImp.h"

#include <cstring>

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
    const int unit = UnitsConfigImp::FindUnitOfUnitOrSymbol(id);
    return unit < 0 ? nullptr : &m_imp->Converter(unit);
}

int UnitsConfig::FindUnitGroup(const DimensionTag& tag) const
{
    return UnitsConfigImp::GroupOfTag(tag);
}

int UnitsConfig::GetUnitGroups(int* out) const
{
    const int count = UnitsConfigImp::GroupCount();
    if (out) {
        for (int g = 0; g < count; ++g)
            out[g] = UnitsConfigImp::GroupAt(g).id;
    }
    return count;
}

int UnitsConfig::GetUnitTypes(int group, int* out) const
{
    const int index = UnitsConfigImp::FindGroup(group);
    if (index < 0)
        return 0;
    const UnitsConfigImp::Group g = UnitsConfigImp::GroupAt(index);
    if (out) {
        for (int u = 0; u < g.unitCount; ++u)
            out[u] = UnitsConfigImp::UnitIdAt(g.firstUnit + u);
    }
    return g.unitCount;
}

int UnitsConfig::GetUnitSymbols(int type, int* out) const
{
    const int unit = UnitsConfigImp::FindUnit(type);
    if (unit < 0)
        return 0;
    const int count = UnitsConfigImp::SymbolCountAt(unit);
    if (out) {
        for (int v = 1; v <= count; ++v)
            out[v - 1] = SymbolId(type, v);
    }
    return count;
}

std::wstring UnitsConfig::GetGlobalName(int id) const
{
    const char* name = UnitsConfigImp::GlobalName(id);
    if (!name)
        return std::wstring();
    return std::wstring(name, name + std::strlen(name));
}

} // namespace norvel::platform::core::units
