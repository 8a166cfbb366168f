// UnitsConfig: converter look-up by unit and symbol id, group look-up by
// tag, and the count-then-fill enumeration of groups, types and symbols.
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace norvel::platform::core::units;

TEST(UnitsConfig, OneInstance)
{
    ASSERT_NE(UnitsConfig::GetInstance(), nullptr);
    EXPECT_EQ(UnitsConfig::GetInstance(), UnitsConfig::GetInstance());
}

TEST(UnitsConfig, FindConverterForUnitsAndSymbols)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* inch = config->FindConverter(0x2016);
    ASSERT_NE(inch, nullptr);
    EXPECT_EQ(inch->GetUnitId(), 0x2016);
    // Any existing variant of the inch answers with the inch's converter.
    EXPECT_EQ(config->FindConverter(0x102016), inch);
    EXPECT_EQ(config->FindConverter(0xA02016), inch);
    EXPECT_EQ(config->FindConverter(0x302036), config->FindConverter(0x2036));

    const int unknown[] = {
        0,          // nothing
        0x2000,     // a group, not a unit
        0x2043,     // past the last length unit
        0x4A001,    // group 74 does not exist
        0xB02016,   // the inch has 10 variants
        0x230003,   // survey foot per second squared has only variant 1
        0x10002016, // bits above the variant
        -1,
    };
    for (int id : unknown)
        EXPECT_EQ(config->FindConverter(id), nullptr) << std::hex << id;
}

TEST(UnitsConfig, FindUnitGroupByTag)
{
    struct Case {
        DimensionTag tag;
        int group;
    };
    const Case cases[] = {
        {DimensionTag(), 0x1000},                     // dimensionless first, before angle
        {DimensionTag(1, 0, 0), 0x2000},              // length
        {DimensionTag(0, 0, 1), 0x2C000},             // time
        {DimensionTag(0, 0, 0, 0, 1), 0x2A000},       // temperature
        {DimensionTag(0, 0, -1, 0, 1), 0x2B000},      // temperature rate
        {DimensionTag(-3, 1, 0), 0xB000},             // concentration precedes density
        {DimensionTag(2, 1, -2), 0x13000},            // energy precedes torque
        {DimensionTag(1, 1, -2), 0x17000},            // force precedes linear moment
        {DimensionTag(0, 0, -1), 0x19000},            // frequency
        {DimensionTag(2, 1, -3, -1), 0x31000},        // voltage precedes electric potential
        {DimensionTag(0, 0, 0, 0, 0, 0, 1), 0x33000}, // luminous intensity precedes luminous flux
        {DimensionTag(5, 0, 0), 0},                   // no such quantity
    };
    UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Case& c : cases)
        EXPECT_EQ(config->FindUnitGroup(c.tag), c.group) << std::hex << c.group;
}

TEST(UnitsConfig, CountThenFillIsDense)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    const int groupCount = config->GetUnitGroups(nullptr);
    ASSERT_EQ(groupCount, 73);
    std::vector<int> groups(groupCount + 1, -7);
    EXPECT_EQ(config->GetUnitGroups(groups.data()), groupCount);
    EXPECT_EQ(groups[groupCount], -7) << "wrote past the count";

    int types = 0;
    int symbols = 0;
    for (int g = 0; g < groupCount; ++g) {
        EXPECT_EQ(groups[g], (g + 1) * 0x1000);
        const int typeCount = config->GetUnitTypes(groups[g], nullptr);
        ASSERT_GT(typeCount, 0);
        std::vector<int> t(typeCount + 1, -7);
        EXPECT_EQ(config->GetUnitTypes(groups[g], t.data()), typeCount);
        EXPECT_EQ(t[typeCount], -7);
        for (int i = 0; i < typeCount; ++i) {
            EXPECT_EQ(t[i], groups[g] + i + 1);
            const int symbolCount = config->GetUnitSymbols(t[i], nullptr);
            ASSERT_GE(symbolCount, 1);
            EXPECT_LE(symbolCount, 10);
            std::vector<int> s(symbolCount);
            EXPECT_EQ(config->GetUnitSymbols(t[i], s.data()), symbolCount);
            for (int v = 0; v < symbolCount; ++v)
                EXPECT_EQ(s[v], ((v + 1) << 20) | t[i]);
            symbols += symbolCount;
        }
        types += typeCount;
    }
    EXPECT_EQ(types, 806);
    EXPECT_EQ(symbols, 1912);
}

TEST(UnitsConfig, EnumerationOfUnknownIdsIsEmpty)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    EXPECT_EQ(config->GetUnitTypes(66 * 0x1000, nullptr), 3); // moment scale
    EXPECT_EQ(config->GetUnitTypes(0, nullptr), 0);
    EXPECT_EQ(config->GetUnitTypes(74 * 0x1000, nullptr), 0);
    EXPECT_EQ(config->GetUnitTypes(0x2001, nullptr), 0); // a unit, not a group
    EXPECT_EQ(config->GetUnitSymbols(0x2016, nullptr), 10);
    EXPECT_EQ(config->GetUnitSymbols(0x30003, nullptr), 1);
    EXPECT_EQ(config->GetUnitSymbols(0x2036, nullptr), 3);
    EXPECT_EQ(config->GetUnitSymbols(0x102016, nullptr), 0); // a symbol, not a unit
    EXPECT_EQ(config->GetUnitSymbols(0x2000, nullptr), 0);
    EXPECT_EQ(config->GetUnitSymbols(0x2043, nullptr), 0);
}

TEST(UnitsConfig, NamedUnitsCarryTheirDimensions)
{
    struct Case {
        int unit;
        DimensionTag tag;
    };
    const Case cases[] = {
        {0x1001, DimensionTag()},           {0x2016, DimensionTag(1, 0, 0)},
        {0x5002, DimensionTag(0, 1, 0)},    {0x8002, DimensionTag()},
        {0x17001, DimensionTag(1, 1, -2)},  {0x1D001, DimensionTag(2, 1, -3)},
        {0x27001, DimensionTag(-2, -1, 3, 2)}, {0x2A003, DimensionTag(0, 0, 0, 0, 1)},
        {0x2C018, DimensionTag(0, 0, 1)},   {0x7001, DimensionTag(0, 0, 0, 0, 0, 1)},
        {0x29001, DimensionTag()},          {0xC001, DimensionTag()},
    };
    UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Case& c : cases) {
        const UnitConverter* conv = config->FindConverter(c.unit);
        ASSERT_NE(conv, nullptr);
        EXPECT_EQ(conv->GetDimTag(), c.tag) << std::hex << c.unit;
    }
}
