// Shape of the catalogue table: counts, dense numbering, unique keys and
// global names, and a real factor and tag behind every unit type.
#include "CatalogueConverterCheck.h"
#include "CoreUnits/GlobalNameRules.h"
#include "CoreUnits/UnitCatalogue.h"
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Splits at whitespace and keeps the order, which matters because callers work out the symbol
// variant from an entry's position. Blank text gives an empty list.
std::vector<std::string> splitKeys(const char* keys)
{
    std::vector<std::string> out;
    std::istringstream in(keys);
    std::string key;
    while (in >> key)
        out.push_back(key);
    return out;
}

} // namespace

TEST(CatalogueShape, CountsOfGroupsTypesSymbolsAndKeys)
{
    int groups = 0;
    int units = 0;
    catalogue::Groups(&groups);
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    EXPECT_EQ(groups, 73);
    EXPECT_EQ(units, 806);

    int symbols = 0;
    int keys = 0;
    int typeNameMarks = 0;
    std::map<int, int> variantsOfKeys; // variant -> number of kind-0 entries
    for (int u = 0; u < units; ++u) {
        const std::vector<std::string> k = splitKeys(rows[u].keys());
        // A unit has one symbol that needs no entry, variant 1, plus one for each entry in its
        // list. The totals below agree: 806 units + 1105 keys + 1 mark = 1912 symbols.
        symbols += 1 + int(k.size());
        for (size_t i = 0; i < k.size(); ++i) {
            // "@" is not a key but asks for a symbol named after the unit type. It still takes up
            // a variant number, so the entries behind it keep their positions.
            if (k[i] == "@") {
                ++typeNameMarks;
            } else {
                ++keys;
                // Variant 1 is the symbol without an entry, so the entry at index 0 is variant 2.
                ++variantsOfKeys[int(i) + 2];
            }
        }
    }
    EXPECT_EQ(symbols, 1912);
    EXPECT_EQ(keys, 1105);
    EXPECT_EQ(typeNameMarks, 1);
    // The counts add up to the 1105 keys. The single variant 10 belongs to a unit with nine
    // entries, the last at index 8.
    const std::map<int, int> expected = {{2, 677}, {3, 266}, {4, 85}, {5, 43}, {6, 10},
                                         {7, 8},   {8, 8},   {9, 7},  {10, 1}};
    EXPECT_EQ(variantsOfKeys, expected);
}

TEST(CatalogueShape, IdsAreDenseInGroupOrder)
{
    int groups = 0;
    int units = 0;
    const catalogue::GroupRow* g = catalogue::Groups(&groups);
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    // Numbers equal to the row index plus one let other code go from a group id to its row
    // directly, as the shared tag test does with (found >> 12) - 1.
    for (int k = 0; k < groups; ++k)
        EXPECT_EQ(g[k].number, k + 1);

    int expectedGroup = 1;
    int expectedIndex = 1;
    for (int u = 0; u < units; ++u) {
        // For example 0x2A003 splits into group 0x2A, which is 42, and index 3.
        const int group = rows[u].id >> 12;
        const int index = rows[u].id & 0xFFF;
        if (group != expectedGroup) {
            EXPECT_EQ(group, expectedGroup + 1) << std::hex << rows[u].id;
            // The group actually found is taken over even after a mismatch, so one gap is reported
            // once and not again for each later row.
            expectedGroup = group;
            expectedIndex = 1;
        }
        EXPECT_EQ(index, expectedIndex) << std::hex << rows[u].id;
        ++expectedIndex;
    }
    // The steps above allow no jump over a group, and ending at 73 shows that the last groups have
    // units too.
    EXPECT_EQ(expectedGroup, 73);
}

TEST(CatalogueShape, KeysAreUniqueAndStartWithES)
{
    int units = 0;
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    std::set<std::string> seen;
    for (int u = 0; u < units; ++u) {
        for (const std::string& key : splitKeys(rows[u].keys())) {
            if (key == "@")
                continue;
            // A key shorter than two characters also fails this comparison, and the size check
            // after it rejects the bare prefix.
            EXPECT_EQ(key.compare(0, 2, "eS"), 0) << key;
            EXPECT_GT(key.size(), 2u) << key;
            EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
        }
    }
    // The set drops repeats, so it reaches the 1105 keys counted in the first test only when no
    // key occurs twice.
    EXPECT_EQ(seen.size(), 1105u);
}

TEST(CatalogueShape, EveryUnitTypeHasARealFactor)
{
    int units = 0;
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    for (int u = 0; u < units; ++u) {
        // The finite check is needed beside the sign check because infinity is also greater than
        // zero. A zero factor could not be undone when converting back from the base unit.
        EXPECT_TRUE(std::isfinite(rows[u].factor) && rows[u].factor > 0.0)
            << std::hex << rows[u].id << " " << rows[u].name();
        EXPECT_TRUE(std::isfinite(rows[u].offset)) << rows[u].name();
    }
}

TEST(CatalogueShape, OnlyCelsiusAndFahrenheitHaveOffsets)
{
    int units = 0;
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    std::set<int> withOffset;
    for (int u = 0; u < units; ++u) {
        if (rows[u].offset != 0.0)
            withOffset.insert(rows[u].id);
    }
    // Comparing whole sets catches a missing offset as well as a stray one. The other units of the
    // temperature group, such as 0x2A004, start at absolute zero and need none.
    EXPECT_EQ(withOffset, (std::set<int>{0x2A002, 0x2A003}));
}

TEST(CatalogueShape, GroupGlobalNamesAreUniqueAsciiWithoutSpaces)
{
    int groups = 0;
    const catalogue::GroupRow* g = catalogue::Groups(&groups);
    std::set<std::string> seen;
    for (int k = 0; k < groups; ++k) {
        const std::string name = g[k].globalName();
        EXPECT_FALSE(name.empty());
        // Plain character ranges keep the check independent of the C locale, which isalnum is not.
        for (char c : name)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

// Groups whose units share a dimension resolve, by tag, to the first of them.
TEST(CatalogueShape, SharedTagsGoToTheFirstGroup)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    int groups = 0;
    const catalogue::GroupRow* g = catalogue::Groups(&groups);
    for (int k = 0; k < groups; ++k) {
        const DimensionTag tag(g[k].dim[0], g[k].dim[1], g[k].dim[2], g[k].dim[3], g[k].dim[4],
                               g[k].dim[5], g[k].dim[6]);
        // The lookup returns a group id, the number shifted left by 12 bits, or 0 when no group
        // has the tag.
        const int found = config->FindUnitGroup(tag);
        ASSERT_NE(found, 0) << g[k].name();
        EXPECT_LE(found, g[k].number * 0x1000) << g[k].name();
        // (found >> 12) - 1 is the row index of the group found, so the loop stops just before it.
        // For a result of 0x5000 it looks at rows 0 to 3, groups 1 to 4, none of which may have
        // the same tag.
        for (int earlier = 0; earlier < (found >> 12) - 1; ++earlier) {
            const DimensionTag e(g[earlier].dim[0], g[earlier].dim[1], g[earlier].dim[2],
                                 g[earlier].dim[3], g[earlier].dim[4], g[earlier].dim[5],
                                 g[earlier].dim[6]);
            EXPECT_NE(e, tag) << g[earlier].name() << " precedes " << g[k].name();
        }
    }
}

// The global names are worked out from the table when the library is built;
// they must be what the naming rules make of every row, and each converter
// must carry its row's factor, offset and group tag.
TEST(CatalogueShape, GlobalNamesAndConvertersAreTheRowsThemselves)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    int groups = 0;
    int units = 0;
    const catalogue::GroupRow* g = catalogue::Groups(&groups);
    const catalogue::UnitRow* rows = catalogue::Units(&units);
    // Widening character by character is right only for ASCII, which the names are expected to be.
    auto wide = [](const std::string& s) { return std::wstring(s.begin(), s.end()); };
    for (int k = 0; k < groups; ++k)
        EXPECT_EQ(config->GetGlobalName(g[k].number << 12), wide(g[k].globalName())) << g[k].name();
    for (int u = 0; u < units; ++u) {
        const catalogue::UnitRow& row = rows[u];
        const std::string type = GlobalNameRules::CamelCase(row.name());
        EXPECT_EQ(config->GetGlobalName(row.id), wide(type)) << row.name();
        // Rebuilds the expected names in variant order, so that the position in this vector plus
        // one is the variant. Variant 1 comes from the type name and takes no entry from the key
        // list.
        std::vector<std::string> symbols{GlobalNameRules::ForTypeNameSymbol(type, 1)};
        for (const std::string& key : splitKeys(row.keys())) {
            // Taken before the push, the size plus one is the variant of the entry being added:
            // with only variant 1 present it gives 2.
            const int variant = int(symbols.size()) + 1;
            symbols.push_back(key == "@" ? GlobalNameRules::ForTypeNameSymbol(type, variant)
                                         : GlobalNameRules::FromKey(key));
        }
        // With a null buffer the call returns just the number of symbols. A difference stops the
        // test, since the names after it would be compared at shifted variants.
        ASSERT_EQ(config->GetUnitSymbols(row.id, nullptr), int(symbols.size())) << row.name();
        // The variant goes in from bit 20 up: for row 0x2001 the first symbol is 0x102001 and the
        // second 0x202001.
        for (size_t v = 0; v < symbols.size(); ++v)
            EXPECT_EQ(config->GetGlobalName((int(v + 1) << 20) | row.id), wide(symbols[v])) << row.name();

        const UnitConverter* converter = config->FindConverter(row.id);
        ASSERT_NE(converter, nullptr) << row.name();
        ExpectConverterOfRow(*converter, row, g);
    }
}
