// Every unit type of the catalogue against the table of published
// definitions (src/CoreUnits/UnitDefinitions.txt), whose factors the
// generator works out in exact arithmetic from the defining numbers and
// never from the catalogue's constants. Definitions are exact or, for the
// few measured constants, use the very value the catalogue names, so one
// tolerance serves all: 1e-12, far below the 7th-digit slips this is for.
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using norvel::platform::core::units::UnitConverter;
using norvel::platform::core::units::UnitsConfig;

namespace {

struct Definition {
    int id;
    double factor;
    double offset;
    const char* factorText;
    const char* words;
    const char* source;
    const char* choice;
};

const Definition kDefinitions[] = {
#define NV_DEFINITION(id, factor, offset, factorText, words, source, choice) \
    {id, factor, offset, factorText, words, source, choice},
#include "UnitDefinitionsTable.inc"
#undef NV_DEFINITION
};

constexpr double kRelativeTolerance = 1e-12;

std::string Hex(int id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

std::vector<int> CatalogueUnits()
{
    std::vector<int> ids;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    std::vector<int> groups(size_t(config->GetUnitGroups(nullptr)));
    config->GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> types(size_t(config->GetUnitTypes(group, nullptr)));
        config->GetUnitTypes(group, types.data());
        ids.insert(ids.end(), types.begin(), types.end());
    }
    return ids;
}

bool Agrees(double actual, double expected)
{
    return std::fabs(actual - expected) <= kRelativeTolerance * std::max(1.0, std::fabs(expected));
}

bool AgreesRelative(double actual, double expected)
{
    return std::fabs(actual - expected) <= kRelativeTolerance * std::fabs(expected);
}

} // namespace

TEST(CatalogueDefinitions, EveryUnitIsTiedToOneDefinition)
{
    std::map<int, int> rows;
    for (const Definition& d : kDefinitions)
        ++rows[d.id];
    std::string untied;
    for (int id : CatalogueUnits()) {
        if (rows.erase(id) == 0)
            untied += " " + Hex(id);
    }
    EXPECT_EQ(untied, "") << "units without a definition:" << untied;
    std::string strays;
    for (const auto& row : rows)
        strays += " " + Hex(row.first);
    EXPECT_EQ(strays, "") << "definitions of no catalogue unit:" << strays;
}

TEST(CatalogueDefinitions, FactorsAndOffsetsAreTheDefinitions)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    int compared = 0;
    for (const Definition& d : kDefinitions) {
        const UnitConverter* converter = config->FindConverter(d.id);
        if (!converter)
            continue; // named by EveryUnitIsTiedToOneDefinition
        ++compared;
        EXPECT_TRUE(AgreesRelative(converter->GetFactor(), d.factor))
            << Hex(d.id) << ": catalogue factor " << converter->GetFactor() << ", definition " << d.factorText
            << " (" << d.words << "; " << d.source << ")";
        EXPECT_TRUE(Agrees(converter->GetOffset(), d.offset))
            << Hex(d.id) << ": catalogue offset " << converter->GetOffset() << ", definition " << d.offset;
    }
    EXPECT_EQ(compared, int(sizeof(kDefinitions) / sizeof(kDefinitions[0])));
}

TEST(CatalogueDefinitions, ConversionsRunThroughTheDefinition)
{
    // The factor alone could agree while a conversion applies it the wrong
    // way round; a value of 2 of every unit, to base and back, rules it out,
    // and the temperature scales check their offset on the way.
    const UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Definition& d : kDefinitions) {
        const UnitConverter* converter = config->FindConverter(d.id);
        if (!converter)
            continue;
        const double expected = 2.0 * d.factor + d.offset;
        double base = 0.0;
        ASSERT_EQ(converter->ConvertToBase(2.0, &base, converter->GetDimTag()), 0) << Hex(d.id);
        EXPECT_TRUE(Agrees(base, expected)) << Hex(d.id) << ": 2 units are " << base << " base, expected " << expected;
        double back = 0.0;
        ASSERT_EQ(converter->ConvertFromBase(expected, converter->GetDimTag(), &back), 0) << Hex(d.id);
        EXPECT_TRUE(Agrees(back, 2.0)) << Hex(d.id) << ": back to " << back;
    }
}
