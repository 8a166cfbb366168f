// The four static English name tables of the units catalogue: unit groups,
// numeric formats, unit types and unit symbol keys. Each is an array closed
// by an end-marker entry; the display-name maps keep references into them,
// so the tables live, unchanged, for as long as the library is loaded.
// Their texts are worked out from the catalogue's own data files when the
// library is built, so a name or key is written down once for both
// libraries; the entries are made on first use and the strings share the
// constant texts. Entries are shared by every thread: copy a name before
// calling anything that may write to it (utf16() makes a terminated copy of
// such a string in place).
#pragma once

#include <QString>

#include <cstdint>

namespace norvel::platform::core::units {

/// Unit group table entry; the end marker has id 0 and an empty name.
struct UnitGroupNameEntry {
    int id;
    QString name;
};

/// Number format table entry; the end marker has format -1 (0 is a format).
struct NumberFormatNameEntry {
    int format;
    QString name;
};

/// Unit type table entry; the end marker has id 0 and an empty name.
struct UnitTypeNameEntry {
    int id;
    QString name;
};

/// How a unit symbol's text is found.
enum UnitSymbolSourceKind {
    eUSKTranslationKey = 0, ///< key is the symbol's translation key
    eUSKUnitTypeName = 1,   ///< no key: the symbol shows its unit type's display name
    eUSKEndMarker = 3       ///< kind of the table's end marker
};

/// Unit symbol table entry; the end marker has id 0, kind 3 and an empty key.
struct UnitSymbolKeyEntry {
    int id;
    int kind;
    QString key;
};

/// A translation key of a table with the hash translation files file it
/// under (the ELF hash of its bytes, never 0), by its place in its table.
struct UnitKeyHash {
    std::uint32_t hash;
    std::uint16_t place;
};

/// The tables, each walked from its first entry to its end marker.
/// Entry counts, end markers excluded.
class UnitsNameTables {
public:
    static constexpr int kUnitGroupCount = 73;
    static constexpr int kNumberFormatCount = 7;
    static constexpr int kUnitTypeCount = 806;
    static constexpr int kUnitSymbolCount = 1912;

    static const UnitGroupNameEntry* UnitGroups();
    static const NumberFormatNameEntry* NumberFormats();
    static const UnitTypeNameEntry* UnitTypes();
    static const UnitSymbolKeyEntry* UnitSymbols();

    /// The entry of an id (or of a numeric format), found by its place in the
    /// table without a search; null for an id the catalogue does not have.
    static const UnitGroupNameEntry* FindUnitGroup(int groupId);
    static const NumberFormatNameEntry* FindNumberFormat(int format);
    static const UnitTypeNameEntry* FindUnitType(int typeId);
    static const UnitSymbolKeyEntry* FindUnitSymbol(int symbolId);

    /// The keys of the symbols that have one (kind eUSKTranslationKey) and
    /// the unit type names, each sorted by hash and then place, worked out
    /// when the library is built: a file's hash table is sorted the same
    /// way, so both can be walked side by side. Only ASCII texts are listed,
    /// whose look-up bytes are their own code units; count receives the
    /// number of entries.
    static const UnitKeyHash* SymbolKeysByHash(int& count);
    static const UnitKeyHash* TypeNamesByHash(int& count);
};

} // namespace norvel::platform::core::units
