// The English name tables: contents, end markers, counts and the rows that
// other parts of the library depend on by id.
#include "NvCoreUnits.h"
#include "Units/UnitsNameTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace norvel::platform::core::units;

namespace {

// The tests walk the English name tables up to their end markers and check contents, counts and id
// layout, then compare the tables with the core catalogue and with the library's own look-ups. An
// id packs three parts: the unit index in the low 12 bits, the group in the next 8 and the symbol
// variant from bit 20 up, so 0x302016 is variant 3 of unit 0x16 in group 2. Id 0 ends the group,
// type and symbol tables, while a negative format ends the number formats. The helpers here scan
// linearly and do not use the library's Find functions, so they give an independent answer.
template <typename Entry, typename IsEnd>
int countTo(const Entry* table, IsEnd isEnd)
{
    int n = 0;
    // The marker itself is not counted, so table[n] is the marker and the tests can inspect it. A
    // table without a marker would be read past its end.
    while (!isEnd(table[n]))
        ++n;
    return n;
}

// A missing id gives a null QString, which the tests tell apart from a merely empty one. Id 0 also
// gives null, because the loop stops before comparing the marker.
QString groupName(int id)
{
    for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e) {
        if (e->id == id)
            return e->name;
    }
    return QString();
}

QString formatName(int format)
{
    // The loop has to test for a negative value, since stopping at 0 would end it on the first
    // real format, "Exponential".
    for (const NumberFormatNameEntry* e = UnitsNameTables::NumberFormats(); e->format >= 0; ++e) {
        if (e->format == format)
            return e->name;
    }
    return QString();
}

QString typeName(int id)
{
    for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e) {
        if (e->id == id)
            return e->name;
    }
    return QString();
}

// Returns the whole entry because callers need the kind as well as the key, and some existing rows
// have an empty key. Null therefore means that there is no such row.
const UnitSymbolKeyEntry* symbol(int id)
{
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
        if (e->id == id)
            return e;
    }
    return nullptr;
}

} // namespace

TEST(NameTables, UnitGroupsRunFromOneTo73WithoutGaps)
{
    const UnitGroupNameEntry* groups = UnitsNameTables::UnitGroups();
    const int n = countTo(groups, [](const UnitGroupNameEntry& e) { return e.id == 0; });
    ASSERT_EQ(n, UnitsNameTables::kUnitGroupCount);
    ASSERT_EQ(n, 73);
    // The group number sits above the 12 index bits: row 0 has 0x1000 and row 72 has 73 * 0x1000 =
    // 0x49000, which makes 0x4A000 the first id past the end.
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(groups[k].id, (k + 1) * 0x1000);
    EXPECT_TRUE(groups[n].name.isEmpty());

    EXPECT_EQ(groupName(0x1000), "Dimensionless");
    EXPECT_EQ(groupName(0x2000), "Length");
    EXPECT_EQ(groupName(0x8000), "Angle");
    EXPECT_EQ(groupName(0xC000), "Parts-per");
    EXPECT_EQ(groupName(0x2C000), "Time");
    EXPECT_EQ(groupName(0x3B000), "Rotational Point Spring Coefficient");
    EXPECT_EQ(groupName(0x49000), "Specific Heat of Vaporization");
    EXPECT_TRUE(groupName(0x4A000).isNull()) << "there is no group 74";
}

TEST(NameTables, NumberFormatsEndAtANegativeValue)
{
    const NumberFormatNameEntry* formats = UnitsNameTables::NumberFormats();
    const int n = countTo(formats, [](const NumberFormatNameEntry& e) { return e.format < 0; });
    ASSERT_EQ(n, 7);
    EXPECT_EQ(formats[n].format, -1);
    EXPECT_TRUE(formats[n].name.isEmpty());

    const char* const names[] = {"Exponential", "exponential", "Fixed Point", "General",
                                 "general",     "Number",      "Fraction"};
    for (int f = 0; f < 7; ++f) {
        // Each format value equals its row number, so a reordered row fails even if its name is
        // still right.
        EXPECT_EQ(formats[f].format, f);
        EXPECT_EQ(formats[f].name, QString::fromLatin1(names[f]));
    }
    EXPECT_EQ(formatName(0), "Exponential") << "0 is a real format, not an end marker";
    EXPECT_TRUE(formatName(7).isNull());
    EXPECT_TRUE(formatName(-1).isNull());
}

TEST(NameTables, UnitTypesAreDensePerGroup)
{
    const UnitTypeNameEntry* types = UnitsNameTables::UnitTypes();
    const int n = countTo(types, [](const UnitTypeNameEntry& e) { return e.id == 0; });
    ASSERT_EQ(n, 806);
    EXPECT_TRUE(types[n].name.isEmpty());

    std::map<int, int> lastIndex;
    std::set<int> ids;
    for (int i = 0; i < n; ++i) {
        // For 0x2036 the masks give group 0x2000 and index 0x36, which is 54.
        const int group = types[i].id & 0xFF000;
        const int index = types[i].id & 0xFFF;
        // A group not met before starts at 0 in the map, so its first unit must have index 1.
        // After that a gap, a repeat or a swapped row within the group fails.
        EXPECT_EQ(index, lastIndex[group] + 1) << std::hex << types[i].id;
        lastIndex[group] = index;
        EXPECT_TRUE(ids.insert(types[i].id).second);
        EXPECT_FALSE(types[i].name.isEmpty());
    }
    // The size is read before the look-ups below, because operator[] would insert a missing group
    // and hide its absence.
    EXPECT_EQ(lastIndex.size(), 73u);
    EXPECT_EQ(lastIndex[0x1000], 1);
    // 66 is 0x42, so 0x2042 is the last length unit and 0x2043, checked below, is the first id
    // past it.
    EXPECT_EQ(lastIndex[0x2000], 66);
    EXPECT_EQ(lastIndex[0x4000], 97);

    EXPECT_EQ(typeName(0x2001), "meter");
    EXPECT_EQ(typeName(0x30001), "meter per second squared");
    EXPECT_EQ(typeName(0x8002), "degree");
    EXPECT_EQ(typeName(0x2036), "mil (Sweden and Norway)");
    EXPECT_EQ(typeName(0x2019), "foot (Clarke's; Cape)");
    EXPECT_TRUE(typeName(0x2043).isNull());
}

TEST(NameTables, UnitSymbolCountsKindsAndVariants)
{
    const UnitSymbolKeyEntry* symbols = UnitsNameTables::UnitSymbols();
    const int n = countTo(symbols, [](const UnitSymbolKeyEntry& e) { return e.id == 0; });
    ASSERT_EQ(n, 1912);
    EXPECT_EQ(symbols[n].kind, 3);
    EXPECT_TRUE(symbols[n].key.isEmpty());

    int kindOne = 0;
    int variantOne = 0;
    std::map<int, int> keysByVariant;
    std::set<int> ids;
    std::set<QString> keys;
    std::map<int, int> lastVariant; // unit type -> last variant seen
    for (int i = 0; i < n; ++i) {
        const UnitSymbolKeyEntry& e = symbols[i];
        // The low 20 bits are the unit type's id and the rest is the variant: 0x302036 splits into
        // type 0x2036 and variant 3.
        const int type = e.id & 0xFFFFF;
        const int variant = e.id >> 20;
        EXPECT_TRUE(ids.insert(e.id).second) << std::hex << e.id;
        // The map's initial 0 makes each type start at variant 1, and its variants must then
        // follow in table order without gaps.
        EXPECT_EQ(variant, lastVariant[type] + 1) << std::hex << e.id;
        lastVariant[type] = variant;
        EXPECT_LE(variant, 10);
        if (variant == 1)
            ++variantOne;
        if (e.kind == 1) {
            ++kindOne;
            EXPECT_TRUE(e.key.isEmpty());
            // Rows of kind 1 carry no key. They are the first variants, with 0x302036 as the
            // single exception.
            if (variant != 1) {
                EXPECT_EQ(e.id, 0x302036);
            }
        } else {
            ASSERT_EQ(e.kind, 0) << std::hex << e.id;
            // With the kind-1 branch above, this means a first variant never has a translation
            // key.
            EXPECT_GE(variant, 2);
            EXPECT_TRUE(e.key.startsWith("eS")) << e.key.toStdString();
            EXPECT_TRUE(keys.insert(e.key).second) << e.key.toStdString();
            ++keysByVariant[variant];
        }
    }
    // One keyless first variant for each of the 806 unit types, plus the exception 0x302036.
    EXPECT_EQ(kindOne, 807);
    EXPECT_EQ(variantOne, 806);
    EXPECT_EQ(n - kindOne, 1105);
    // The counts add up to the 1105 keyed rows. Comparing whole maps also catches a variant number
    // that is missing or unexpected.
    const std::map<int, int> expected = {{2, 677}, {3, 266}, {4, 85}, {5, 43}, {6, 10},
                                         {7, 8},   {8, 8},   {9, 7},  {10, 1}};
    EXPECT_EQ(keysByVariant, expected);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const QString& k) { return k.endsWith("_OneChar"); }),
              72);
}

TEST(NameTables, SymbolRowsOtherCodeRefersTo)
{
    struct Row {
        int id;
        int kind;
        const char* key;
    };
    const Row rows[] = {
        {0x102016, 1, ""},
        {0x202016, 0, "eSin"},
        {0x302016, 0, "eSin_OneChar"},
        {0x402016, 0, "eSInch_DoublePrime"},
        {0x502016, 0, "eSInch_FootPrimeInchDoublePrime"},
        {0x602016, 0, "eSInch_FootPrimeDashInchDoublePrime"},
        {0x702016, 0, "eSInch_FootPrimeInchDoublePrime_Fraction"},
        {0x802016, 0, "eSInch_FootPrimeDashInchDoublePrime_Fraction"},
        {0x902016, 0, "eSInch_DoublePrime_Fraction"},
        {0xA02016, 0, "eSInch_DoublePrimeDash_Fraction"},
        {0x108002, 1, ""},
        {0x208002, 0, "eSdegree_OneChar"},
        {0x308002, 0, "eSdeg"},
        {0x408002, 0, "eSDegree_DegreeDegreeMinutePrimeSecondDoublePrime"},
        {0x508002, 0, "eSDegree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor"},
        {0x608002, 0, "eSDegree_DegreedMinutePrimeSecondDoublePrime"},
        {0x230001, 0, "eSmPers2"},
        {0x330001, 0, "eSmPersqm"},
        {0x430001, 0, "eSmPers2_OneChar"},
        {0x102036, 1, ""},
        {0x202036, 0, "eSthou_SwedenNorway"},
        {0x302036, 1, ""},
        {0x130003, 1, ""},
    };
    for (const Row& r : rows) {
        const UnitSymbolKeyEntry* e = symbol(r.id);
        // The assertion stops the test before a missing row is dereferenced below.
        ASSERT_NE(e, nullptr) << std::hex << r.id;
        EXPECT_EQ(e->kind, r.kind) << std::hex << r.id;
        EXPECT_EQ(e->key, QString::fromLatin1(r.key)) << std::hex << r.id;
    }
    // Survey foot per second squared has its variant-1 symbol only; the
    // Scandinavian mil and the inch end where the rows above end.
    for (int id : {0x230003, 0x402036, 0xB02016, 0x708002, 0x530001})
        EXPECT_EQ(symbol(id), nullptr) << std::hex << id;
}

TEST(NameTables, TablesStayWhereTheyAre)
{
    // The display-name maps keep references into the tables.
    EXPECT_EQ(UnitsNameTables::UnitGroups(), UnitsNameTables::UnitGroups());
    // Addresses are compared, not contents, so a table rebuilt at a new place on each call would
    // fail even with equal rows.
    EXPECT_EQ(UnitsNameTables::UnitTypes(), UnitsNameTables::UnitTypes());
    EXPECT_EQ(UnitsNameTables::UnitSymbols(), UnitsNameTables::UnitSymbols());
    EXPECT_EQ(UnitsNameTables::NumberFormats(), UnitsNameTables::NumberFormats());
}

// The tables and the core library's catalogue describe the same symbols; the
// alternate parse keys are formed as "eS" + global name, which for a symbol
// with a key must give back that key.
TEST(NameTables, AgreeWithTheCoreCatalogue)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    int symbols = 0;
    // With a null buffer the call is used only for its count. Summed over all unit types it must
    // match the symbol table's size, so a surplus on either side shows up.
    for (const UnitTypeNameEntry* t = UnitsNameTables::UnitTypes(); t->id != 0; ++t)
        symbols += config->GetUnitSymbols(t->id, nullptr);
    EXPECT_EQ(symbols, UnitsNameTables::kUnitSymbolCount);

    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
        ASSERT_NE(config->FindConverter(e->id), nullptr) << std::hex << e->id;
        const QString global = QString::fromStdWString(config->GetGlobalName(e->id));
        ASSERT_FALSE(global.isEmpty()) << std::hex << e->id;
        // Rows without a key have nothing to compare. For 0x202016 the key "eSin" requires the
        // global name "in".
        if (e->kind == eUSKTranslationKey) {
            EXPECT_EQ("eS" + global, e->key);
        }
    }
}

// Look-ups by id answer with the table's own entry, found by place; ids the
// catalogue does not have (past a group's last unit, past the last variant,
// another kind of id, stray bits) answer null.
TEST(NameTables, FindByIdGivesTheTablesOwnEntry)
{
    // The expected value is the entry's own address, so a look-up that returned an equal copy
    // would fail.
    for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e)
        EXPECT_EQ(UnitsNameTables::FindUnitGroup(e->id), e) << std::hex << e->id;
    for (const NumberFormatNameEntry* e = UnitsNameTables::NumberFormats(); e->format >= 0; ++e)
        EXPECT_EQ(UnitsNameTables::FindNumberFormat(e->format), e) << e->format;
    for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e)
        EXPECT_EQ(UnitsNameTables::FindUnitType(e->id), e) << std::hex << e->id;
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
        EXPECT_EQ(UnitsNameTables::FindUnitSymbol(e->id), e) << std::hex << e->id;

    // Besides zero and a negative id, these are group 74, a unit id, a symbol id, a group id with
    // index bits set, and one with a bit above the group field.
    for (int id : {0, -1, 0x4A000, 0x2001, 0x102001, 0x1800, 0x10002000})
        EXPECT_EQ(UnitsNameTables::FindUnitGroup(id), nullptr) << std::hex << id;
    // -1 is the end marker's own value, and it must not be answered with the marker.
    for (int format : {-1, 7, 1000})
        EXPECT_EQ(UnitsNameTables::FindNumberFormat(format), nullptr) << format;
    // 0x2000 has index 0, which no unit uses; 0x2043 is one past the last length unit, and 0x4A001
    // lies in group 74.
    for (int id : {0, -1, 0x2000, 0x2043, 0x4A001, 0x102001, 0x10002001})
        EXPECT_EQ(UnitsNameTables::FindUnitType(id), nullptr) << std::hex << id;
    // 0x2001 is a plain unit id with variant 0, 0xB02016 asks for an eleventh variant of a unit
    // that has ten, and 0x230003 for a second variant of a unit that has one.
    for (int id : {0, -1, 0x2000, 0x2001, 0x2043, 0x102043, 0xB02016, 0x230003, 0x4A001 | 0x100000, 0x10102001})
        EXPECT_EQ(UnitsNameTables::FindUnitSymbol(id), nullptr) << std::hex << id;
}
