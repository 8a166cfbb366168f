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

// The keys of the rows that have one, by hash, made by the compiler: the
// ELF hash translators use (the top four bits folded back in at every
// unit), then a heap sort by hash and place. A text that is not ASCII is
// left out: its look-up bytes are not its units.
template <std::size_t Count>
struct KeysByHash {
    UnitKeyHash keys[Count] = {};
    int count = 0;
};

constexpr bool KeyBefore(const UnitKeyHash& a, const UnitKeyHash& b)
{
    return a.hash != b.hash ? a.hash < b.hash : a.place < b.place;
}

template <std::size_t Count>
constexpr void SiftDown(KeysByHash<Count>& k, int at, int end)
{
    for (;;) {
        int child = 2 * at + 1;
        if (child >= end)
            return;
        if (child + 1 < end && KeyBefore(k.keys[child], k.keys[child + 1]))
            ++child;
        if (!KeyBefore(k.keys[at], k.keys[child]))
            return;
        const UnitKeyHash t = k.keys[at];
        k.keys[at] = k.keys[child];
        k.keys[child] = t;
        at = child;
    }
}

template <std::size_t Count>
constexpr void AddKey(KeysByHash<Count>& k, std::uint32_t text, std::uint16_t length, int place)
{
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        const std::uint32_t c = kNamePool[text + i];
        if (c == 0 || c >= 0x80)
            return;
        h = (h << 4) + c;
        h ^= (h >> 24) & 0xf0u;
        h &= 0x0fffffffu;
    }
    if (length == 0)
        return;
    k.keys[k.count++] = UnitKeyHash{h != 0 ? h : 1, static_cast<std::uint16_t>(place)};
}

template <std::size_t Count>
constexpr void SortKeys(KeysByHash<Count>& k)
{
    for (int at = k.count / 2 - 1; at >= 0; --at)
        SiftDown(k, at, k.count);
    for (int end = k.count - 1; end > 0; --end) {
        const UnitKeyHash t = k.keys[0];
        k.keys[0] = k.keys[end];
        k.keys[end] = t;
        SiftDown(k, 0, end);
    }
}

constexpr KeysByHash<std::size(kSymbolRows)> MakeSymbolKeys()
{
    KeysByHash<std::size(kSymbolRows)> k;
    for (std::size_t place = 0; place < std::size(kSymbolRows); ++place) {
        const SymbolRow& row = kSymbolRows[place];
        if (row.kind == eUSKTranslationKey)
            AddKey(k, row.text, row.length, int(place));
    }
    SortKeys(k);
    return k;
}

constexpr KeysByHash<std::size(kTypeRows)> MakeTypeKeys()
{
    KeysByHash<std::size(kTypeRows)> k;
    for (std::size_t place = 0; place < std::size(kTypeRows); ++place)
        AddKey(k, kTypeRows[place].text, kTypeRows[place].length, int(place));
    SortKeys(k);
    return k;
}

constexpr KeysByHash<std::size(kSymbolRows)> kSymbolKeys = MakeSymbolKeys();
constexpr KeysByHash<std::size(kTypeRows)> kTypeKeys = MakeTypeKeys();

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

// The tables, each closed by its end marker and made on its first use: a
// process that only names groups (a formatter's set-up does) does not write
// the thousands of type and symbol entries. Never destroyed: the
// display-name maps keep pointers into them for as long as the library is
// loaded, and the strings own nothing to free.
const UnitGroupNameEntry* buildGroups()
{
    int n = 0;
    for (const NameRow& row : kGroupRows)
        new (g_groups.at(n++)) UnitGroupNameEntry{row.id, poolText(row.text, row.length)};
    new (g_groups.at(n)) UnitGroupNameEntry{0, QString()};
    return g_groups.at(0);
}

const NumberFormatNameEntry* buildFormats()
{
    int n = 0;
    for (; n < UnitsNameTables::kNumberFormatCount; ++n)
        new (g_formats.at(n)) NumberFormatNameEntry{n, textOf(kFormatNames[n], lengthOf(kFormatNames[n]))};
    new (g_formats.at(n)) NumberFormatNameEntry{-1, QString()};
    return g_formats.at(0);
}

const UnitTypeNameEntry* buildTypes()
{
    int n = 0;
    for (const NameRow& row : kTypeRows)
        new (g_types.at(n++)) UnitTypeNameEntry{row.id, poolText(row.text, row.length)};
    new (g_types.at(n)) UnitTypeNameEntry{0, QString()};
    return g_types.at(0);
}

const UnitSymbolKeyEntry* buildSymbols()
{
    int n = 0;
    for (const SymbolRow& row : kSymbolRows) {
        if (row.kind == eUSKTranslationKey)
            new (g_symbols.at(n++)) UnitSymbolKeyEntry{row.id, eUSKTranslationKey, poolText(row.text, row.length)};
        else
            new (g_symbols.at(n++)) UnitSymbolKeyEntry{row.id, eUSKUnitTypeName, QString()};
    }
    new (g_symbols.at(n)) UnitSymbolKeyEntry{0, eUSKEndMarker, QString()};
    return g_symbols.at(0);
}

// The table Build makes, made the first time it is asked for.
template <auto Build>
auto madeOnce()
{
    static const auto table = Build();
    return table;
}

const UnitGroupNameEntry* groups() { return madeOnce<buildGroups>(); }
const NumberFormatNameEntry* formats() { return madeOnce<buildFormats>(); }
const UnitTypeNameEntry* types() { return madeOnce<buildTypes>(); }
const UnitSymbolKeyEntry* symbols() { return madeOnce<buildSymbols>(); }

} // namespace

const UnitGroupNameEntry* UnitsNameTables::UnitGroups()
{
    return groups();
}

const NumberFormatNameEntry* UnitsNameTables::NumberFormats()
{
    return formats();
}

const UnitTypeNameEntry* UnitsNameTables::UnitTypes()
{
    return types();
}

const UnitSymbolKeyEntry* UnitsNameTables::UnitSymbols()
{
    return symbols();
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
    return groups() + group - 1;
}

const NumberFormatNameEntry* UnitsNameTables::FindNumberFormat(int format)
{
    return format >= 0 && format < kNumberFormatCount ? formats() + format : nullptr;
}

const UnitTypeNameEntry* UnitsNameTables::FindUnitType(int typeId)
{
    const int row = typeRow(typeId);
    return row < 0 ? nullptr : types() + row;
}

const UnitSymbolKeyEntry* UnitsNameTables::FindUnitSymbol(int symbolId)
{
    if (symbolId & ~kIdMask)
        return nullptr;
    const int row = typeRow(TypeOf(symbolId));
    const int variant = VariantOf(symbolId);
    if (row < 0 || variant < 1 || variant > kTypeSymbols[row].count)
        return nullptr;
    return symbols() + kTypeSymbols[row].first + variant - 1;
}

} // namespace norvel::platform::core::units

namespace norvel::platform::core::units {

const UnitKeyHash* UnitsNameTables::SymbolKeysByHash(int& count)
{
    count = kSymbolKeys.count;
    return kSymbolKeys.keys;
}

const UnitKeyHash* UnitsNameTables::TypeNamesByHash(int& count)
{
    count = kTypeKeys.count;
    return kTypeKeys.keys;
}

} // namespace norvel::platform::core::units
