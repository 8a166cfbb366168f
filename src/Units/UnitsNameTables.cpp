// The English name tables over constant UTF-16 texts worked out from the
// catalogue data files when the library is built.
#include "Units/UnitsNameTables.h"

#include "CoreUnits/UnitCatalogue.h"
#include "CoreUnits/UnitIdLayout.h"
#include "NvCoreUnits.h"

#include <cstdint>
#include <iterator>
#include <new>

namespace norvel::platform::core::units {

namespace {

struct NameRow {
    int id;
    std::uint32_t text; // offset in kNamePool
    std::uint16_t length;
};

struct Span {
    std::uint16_t first; // index of the first row
    std::uint16_t count;
};

struct SymbolRow {
    int id;
    int kind;
    std::uint32_t text; // offset in kNamePool; the key of a kind-0 symbol
    std::uint16_t length;
};

#include "Units/UnitsNameTablesData.inc"

static_assert(std::size(kGroupRows) == UnitsNameTables::kUnitGroupCount
                  && UnitsNameTables::kUnitGroupCount == catalogue::kGroupCount,
              "one name per unit group");
static_assert(std::size(kTypeRows) == UnitsNameTables::kUnitTypeCount, "one name per unit type");
static_assert(std::size(kSymbolRows) == UnitsNameTables::kUnitSymbolCount, "one key entry per unit symbol");
static_assert(std::size(kGroupTypes) == std::size(kGroupRows) && std::size(kTypeSymbols) == std::size(kTypeRows),
              "one span per group and per unit type");

// The numeric formats by value; the two exponent-letter forms are distinct
// source texts so that they can carry distinct translations.
constexpr const char16_t* kFormatNames[] = {u"Exponential", u"exponential", u"Fixed Point", u"General",
                                            u"general",     u"Number",      u"Fraction"};
static_assert(std::size(kFormatNames) == UnitsNameTables::kNumberFormatCount
                  && eNFFraction + 1 == UnitsNameTables::kNumberFormatCount,
              "one name per numeric format");

// A name over the constant text, which outlives every string that shares it:
// no copy of the text is made.
QString textOf(const char16_t* text, int length)
{
#if QT_VERSION_MAJOR >= 6
    // What fromRawData makes, without the call: a string of no header over
    // the text (the form a string literal has), one for each of ~2,800 entries.
    return QString(QString::DataPointer(nullptr, const_cast<char16_t*>(text), length));
#else
    return QString::fromRawData(reinterpret_cast<const QChar*>(text), length);
#endif
}

QString poolText(std::uint32_t offset, int length)
{
    return textOf(kNamePool + offset, length);
}

int lengthOf(const char16_t* text)
{
    int n = 0;
    while (text[n])
        ++n;
    return n;
}

// Room for an array of entries that are made in place, once, and never
// destroyed.
template <typename Entry, int Count>
struct Storage {
    alignas(Entry) unsigned char bytes[Count * sizeof(Entry)];
    Entry* at(int n) { return reinterpret_cast<Entry*>(bytes) + n; }
};

Storage<UnitGroupNameEntry, UnitsNameTables::kUnitGroupCount + 1> g_groups;
Storage<NumberFormatNameEntry, UnitsNameTables::kNumberFormatCount + 1> g_formats;
Storage<UnitTypeNameEntry, UnitsNameTables::kUnitTypeCount + 1> g_types;
Storage<UnitSymbolKeyEntry, UnitsNameTables::kUnitSymbolCount + 1> g_symbols;

// The tables, each closed by its end marker. Made on first use and never
// destroyed: the display-name maps keep pointers into them for as long as
// the library is loaded, and the strings own nothing to free.
struct Tables {
    const UnitGroupNameEntry* groups;
    const NumberFormatNameEntry* formats;
    const UnitTypeNameEntry* types;
    const UnitSymbolKeyEntry* symbols;
};

Tables build()
{
    int n = 0;
    for (const NameRow& row : kGroupRows)
        new (g_groups.at(n++)) UnitGroupNameEntry{row.id, poolText(row.text, row.length)};
    new (g_groups.at(n)) UnitGroupNameEntry{0, QString()};

    for (n = 0; n < UnitsNameTables::kNumberFormatCount; ++n)
        new (g_formats.at(n)) NumberFormatNameEntry{n, textOf(kFormatNames[n], lengthOf(kFormatNames[n]))};
    new (g_formats.at(n)) NumberFormatNameEntry{-1, QString()};

    n = 0;
    for (const NameRow& row : kTypeRows)
        new (g_types.at(n++)) UnitTypeNameEntry{row.id, poolText(row.text, row.length)};
    new (g_types.at(n)) UnitTypeNameEntry{0, QString()};

    n = 0;
    for (const SymbolRow& row : kSymbolRows) {
        if (row.kind == eUSKTranslationKey)
            new (g_symbols.at(n++)) UnitSymbolKeyEntry{row.id, eUSKTranslationKey, poolText(row.text, row.length)};
        else
            new (g_symbols.at(n++)) UnitSymbolKeyEntry{row.id, eUSKUnitTypeName, QString()};
    }
    new (g_symbols.at(n)) UnitSymbolKeyEntry{0, eUSKEndMarker, QString()};
    return Tables{g_groups.at(0), g_formats.at(0), g_types.at(0), g_symbols.at(0)};
}

const Tables& tables()
{
    static const Tables instance = build();
    return instance;
}

} // namespace

const UnitGroupNameEntry* UnitsNameTables::UnitGroups()
{
    return tables().groups;
}

const NumberFormatNameEntry* UnitsNameTables::NumberFormats()
{
    return tables().formats;
}

const UnitTypeNameEntry* UnitsNameTables::UnitTypes()
{
    return tables().types;
}

const UnitSymbolKeyEntry* UnitsNameTables::UnitSymbols()
{
    return tables().symbols;
}

namespace {

// The row of a unit type id (variant 0), or -1.
int typeRow(int typeId)
{
    if ((typeId & ~kTypeMask) || IndexOf(typeId) == 0)
        return -1;
    const int group = GroupNumberOf(typeId);
    if (group < 1 || group > UnitsNameTables::kUnitGroupCount)
        return -1;
    const Span& types = kGroupTypes[group - 1];
    return IndexOf(typeId) <= types.count ? types.first + IndexOf(typeId) - 1 : -1;
}

} // namespace

const UnitGroupNameEntry* UnitsNameTables::FindUnitGroup(int groupId)
{
    const int group = GroupNumberOf(groupId);
    if ((groupId & ~kGroupMask) || group < 1 || group > kUnitGroupCount)
        return nullptr;
    return tables().groups + group - 1;
}

const NumberFormatNameEntry* UnitsNameTables::FindNumberFormat(int format)
{
    return format >= 0 && format < kNumberFormatCount ? tables().formats + format : nullptr;
}

const UnitTypeNameEntry* UnitsNameTables::FindUnitType(int typeId)
{
    const int row = typeRow(typeId);
    return row < 0 ? nullptr : tables().types + row;
}

const UnitSymbolKeyEntry* UnitsNameTables::FindUnitSymbol(int symbolId)
{
    if (symbolId & ~kIdMask)
        return nullptr;
    const int row = typeRow(TypeOf(symbolId));
    const int variant = VariantOf(symbolId);
    if (row < 0 || variant < 1 || variant > kTypeSymbols[row].count)
        return nullptr;
    return tables().symbols + kTypeSymbols[row].first + variant - 1;
}

} // namespace norvel::platform::core::units
