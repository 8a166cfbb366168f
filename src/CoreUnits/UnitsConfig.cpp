// UnitsConfig: the exported handle over the catalogue index.
#include "NvCoreUnits.h"

#include "CoreUnits/UnitsConfigImp.h"

#include <cstring>

namespace norvel::platform::core::units {

// Answers queries about unit groups, types, symbols and converters by passing each to static
// functions of UnitsConfigImp. The single instance is built on the first call of GetInstance and
// keeps no results between calls. The list queries return the count whether or not out is null, so
// a caller can ask for the count, size an array and call again to fill it.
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
    return UnitsConfigImp::ConverterOf(id);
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
    return UnitsConfigImp::TypesOf(group, out);
}

int UnitsConfig::GetUnitSymbols(int type, int* out) const
{
    return UnitsConfigImp::SymbolsOf(type, out);
}

std::wstring UnitsConfig::GetGlobalName(int id) const
{
    const char* name = UnitsConfigImp::GlobalName(id);
    if (!name)
        return std::wstring();
    // Widening byte by byte is enough because global names are ASCII. An unknown id has already
    // returned an empty string.
    return std::wstring(name, name + std::strlen(name));
}

} // namespace norvel::platform::core::units
