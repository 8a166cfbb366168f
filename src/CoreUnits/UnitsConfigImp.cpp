// The catalogue index: constant rows worked out from the catalogue tables,
// and the converters, made from the table rows a group at a time.
#include "CoreUnits/UnitsConfigImp.h"

#include "CoreUnits/UnitCatalogue.h"

#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <new>

namespace norvel::platform::core::units {

namespace {

struct GroupIndexRow {
    int id;
    std::uint32_t name; // offset in kNamePool
    std::uint16_t firstUnit;
    std::uint16_t unitCount;
};

struct UnitIndexRow {
    int id;
    std::uint32_t name; // offset in kNamePool
    std::uint16_t firstSymbol; // index in kSymbolNames of variant 1
    std::uint8_t symbolCount;
};

struct NameIdRow {
    std::uint32_t name; // offset in kNamePool
    int id;
};

#include "CoreUnits/UnitCatalogueIndex.inc"

constexpr int kGroups = int(std::size(kGroupIndex));
constexpr int kUnits = int(std::size(kUnitIndex));
static_assert(kGroups == catalogue::kGroupCount, "one index row per unit group");

// The converters live here, made a group at a time when one of the group's
// converters is first asked for, and never destroyed. A group's flag is set
// (release) once its converters are made, so a reader that sees it set
// (acquire) sees them whole; makers take the mutex, so a group is made once.
alignas(UnitConverter) unsigned char g_converters[kUnits * sizeof(UnitConverter)];
std::atomic<bool> g_groupMade[kGroups];
std::mutex g_making;

DimensionTag tagOf(const catalogue::GroupRow& row)
{
    return DimensionTag(row.dim[0], row.dim[1], row.dim[2], row.dim[3], row.dim[4], row.dim[5], row.dim[6]);
}

// Compares a name given by the caller with a pooled one, byte by byte; the
// caller's name is known to be ASCII.
int compareName(const wchar_t* name, const char* pooled)
{
    for (;; ++name, ++pooled) {
        const unsigned a = unsigned(*name);
        const unsigned b = static_cast<unsigned char>(*pooled);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

// The id of a name in one kind's rows through its hash table; 0 for a null or
// empty name and for one with an element outside ASCII, which no global name
// could match. The hash is the generator's: 32-bit FNV-1a of the bytes.
template <std::size_t Rows, std::size_t Slots>
int idByName(const wchar_t* name, const NameIdRow (&rows)[Rows], const std::uint16_t (&slots)[Slots])
{
    static_assert((Slots & (Slots - 1)) == 0 && Slots > Rows, "a power of two with free slots");
    if (!name || !*name)
        return 0;
    std::uint32_t hash = 2166136261u;
    for (const wchar_t* p = name; *p; ++p) {
        const long c = long(*p);
        if (c < 0 || c > 0x7F)
            return 0;
        hash = (hash ^ std::uint32_t(c)) * 16777619u;
    }
    for (std::size_t slot = hash & (Slots - 1); slots[slot] != 0; slot = (slot + 1) & (Slots - 1)) {
        const NameIdRow& row = rows[slots[slot] - 1];
        if (compareName(name, kNamePool + row.name) == 0)
            return row.id;
    }
    return 0;
}

// Kept out of line so that the look-up's common path stays free of its frame.
[[gnu::noinline, gnu::cold]] void makeGroup(int group)
{
    const std::lock_guard<std::mutex> lock(g_making);
    if (g_groupMade[group].load(std::memory_order_relaxed))
        return;
    // The catalogue has a row per group (both are checked against kGroupCount).
    int rowCount = 0;
    const catalogue::UnitRow* rows = catalogue::Units(&rowCount);
    const DimensionTag tag = tagOf(catalogue::Groups(nullptr)[group]);
    const GroupIndexRow& index = kGroupIndex[group];
    for (int u = index.firstUnit; u < index.firstUnit + index.unitCount; ++u) {
        const int id = kUnitIndex[u].id;
        // Both run in id order; a row that does not match (an index not
        // regenerated after a change of the table) gives a converter that
        // refuses to convert rather than another unit's factor.
        const bool matches = u < rowCount && rows[u].id == id;
        new (g_converters + u * sizeof(UnitConverter))
            UnitConverter(id, matches ? rows[u].factor : 0.0, matches ? rows[u].offset : 0.0, tag);
    }
    g_groupMade[group].store(true, std::memory_order_release);
}

} // namespace

const UnitsConfigImp& UnitsConfigImp::Instance()
{
    static const UnitsConfigImp instance;
    return instance;
}

const UnitConverter* UnitsConfigImp::ConverterOf(int id)
{
    // FindUnitOfUnitOrSymbol spelled out: every format and parse asks here.
    if (id < 0 || (id & ~kIdMask) != 0)
        return nullptr;
    const int group = GroupNumberOf(id) - 1;
    const int index = IndexOf(id);
    if (group < 0 || group >= kGroups || index == 0 || index > kGroupIndex[group].unitCount)
        return nullptr;
    const int unit = kGroupIndex[group].firstUnit + index - 1;
    if (VariantOf(id) > kUnitIndex[unit].symbolCount)
        return nullptr;
    if (!g_groupMade[group].load(std::memory_order_acquire))
        makeGroup(group);
    return std::launder(reinterpret_cast<const UnitConverter*>(g_converters)) + unit;
}

int UnitsConfigImp::GroupCount()
{
    return kGroups;
}

UnitsConfigImp::Group UnitsConfigImp::GroupAt(int index)
{
    const GroupIndexRow& row = kGroupIndex[index];
    return Group{row.id, kNamePool + row.name, row.firstUnit, row.unitCount};
}

int UnitsConfigImp::FindGroup(int groupId)
{
    if (groupId & ~kGroupMask)
        return -1;
    const int number = GroupNumberOf(groupId);
    if (number < 1 || number > kGroups)
        return -1;
    return number - 1;
}

int UnitsConfigImp::GroupOfTag(const DimensionTag& tag)
{
    // Compared field by field against the rows: every look-up of a quantity's
    // group without an id comes here, so no tag is made per group.
    const catalogue::GroupRow* rows = catalogue::Groups(nullptr);
    for (int g = 0; g < kGroups; ++g) {
        const signed char* d = rows[g].dim;
        if (d[0] == tag.length && d[1] == tag.mass && d[2] == tag.time && d[3] == tag.electricCurrent
            && d[4] == tag.temperature && d[5] == tag.amountOfSubstance && d[6] == tag.luminousIntensity
            && kGroupIndex[g].unitCount > 0)
            return kGroupIndex[g].id;
    }
    return 0;
}

int UnitsConfigImp::UnitCount()
{
    return kUnits;
}

int UnitsConfigImp::UnitIdAt(int unit)
{
    return kUnitIndex[unit].id;
}

int UnitsConfigImp::SymbolCountAt(int unit)
{
    return kUnitIndex[unit].symbolCount;
}

int UnitsConfigImp::FindUnit(int typeId)
{
    if ((typeId & ~kTypeMask) || IndexOf(typeId) == 0)
        return -1;
    const int group = FindGroup(GroupOf(typeId));
    if (group < 0)
        return -1;
    const GroupIndexRow& row = kGroupIndex[group];
    const int index = IndexOf(typeId);
    if (index > row.unitCount)
        return -1;
    // A group's unit types are numbered from 1 without gaps (the generator
    // refuses a table that is not).
    return row.firstUnit + index - 1;
}

int UnitsConfigImp::FindUnitOfUnitOrSymbol(int id)
{
    if (id < 0 || (id & ~kIdMask) != 0)
        return -1;
    const int unit = FindUnit(TypeOf(id));
    if (unit < 0 || VariantOf(id) > kUnitIndex[unit].symbolCount)
        return -1;
    return unit;
}

int UnitsConfigImp::TypesOf(int groupId, int* out)
{
    const int group = FindGroup(groupId);
    if (group < 0)
        return 0;
    const GroupIndexRow& row = kGroupIndex[group];
    if (out) {
        for (int u = 0; u < row.unitCount; ++u)
            out[u] = kUnitIndex[row.firstUnit + u].id;
    }
    return row.unitCount;
}

int UnitsConfigImp::SymbolsOf(int typeId, int* out)
{
    const int unit = FindUnit(typeId);
    if (unit < 0)
        return 0;
    const int count = kUnitIndex[unit].symbolCount;
    if (out) {
        for (int v = 1; v <= count; ++v)
            out[v - 1] = SymbolId(typeId, v);
    }
    return count;
}

const char* UnitsConfigImp::GlobalName(int id)
{
    if (id < 0)
        return nullptr;
    if ((id & ~kGroupMask) == 0) {
        const int group = FindGroup(id);
        return group < 0 ? nullptr : kNamePool + kGroupIndex[group].name;
    }
    const int unit = FindUnitOfUnitOrSymbol(id);
    if (unit < 0)
        return nullptr;
    const int variant = VariantOf(id);
    const UnitIndexRow& row = kUnitIndex[unit];
    return kNamePool + (variant == 0 ? row.name : kSymbolNames[row.firstSymbol + variant - 1]);
}

int UnitsConfigImp::GroupByName(const wchar_t* name)
{
    return idByName(name, kGroupsByName, kGroupsByHash);
}

int UnitsConfigImp::TypeByName(const wchar_t* name)
{
    return idByName(name, kTypesByName, kTypesByHash);
}

int UnitsConfigImp::SymbolByName(const wchar_t* name)
{
    return idByName(name, kSymbolsByName, kSymbolsByHash);
}

} // namespace norvel::platform::core::units
