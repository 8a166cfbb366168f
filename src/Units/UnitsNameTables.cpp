// Builds the English name tables from the catalogue data files when the
// library is loaded.
#include "Units/UnitsNameTables.h"

#include "CoreUnits/UnitCatalogue.h"
#include "CoreUnits/UnitIdLayout.h"
#include "NvCoreUnits.h"

#include <QStringList>

#include <iterator>

#include <vector>

namespace norvel::platform::core::units {

namespace {

struct RawGroup {
    int number;
    const char* name;
};

struct RawUnit {
    int id;
    const char* name;
    const char* keys;
};

// Only names and keys are taken from the rows; the factor columns are not
// expanded here (they belong to the core units library).
const RawGroup kRawGroups[] = {
#define NV_GROUP(k, name, global, l, m, t, i, th, n, j) {k, name},
#include "CoreUnits/UnitCatalogueGroups.inc"
#undef NV_GROUP
};
static_assert(std::size(kRawGroups) == catalogue::kGroupCount, "one name per unit group");

const RawUnit kRawUnits[] = {
#define NV_UNIT(id, name, keys, factor, offset) {id, name, keys},
#include "CoreUnits/UnitCatalogueUnitTypes1To19.inc"
#include "CoreUnits/UnitCatalogueUnitTypes20To73.inc"
#undef NV_UNIT
};

// The numeric formats by value; the two exponent-letter forms are distinct
// source texts so that they can carry distinct translations.
const char* const kFormatNames[] = {"Exponential", "exponential", "Fixed Point", "General",
                                    "general",     "Number",      "Fraction"};
static_assert(std::size(kFormatNames) == UnitsNameTables::kNumberFormatCount && eNFFraction + 1 == UnitsNameTables::kNumberFormatCount,
              "one name per numeric format");

// Marks, in a row's key list, a variant that shows its unit type's name.
const QString kTypeNameMark = QStringLiteral("@");

struct Tables {
    std::vector<UnitGroupNameEntry> groups;
    std::vector<NumberFormatNameEntry> formats;
    std::vector<UnitTypeNameEntry> types;
    std::vector<UnitSymbolKeyEntry> symbols;

    Tables()
    {
        for (const RawGroup& g : kRawGroups)
            groups.push_back({GroupId(g.number), QString::fromLatin1(g.name)});
        groups.push_back({0, QString()});

        for (int f = 0; f < int(std::size(kFormatNames)); ++f)
            formats.push_back({f, QString::fromLatin1(kFormatNames[f])});
        formats.push_back({-1, QString()});

        for (const RawUnit& u : kRawUnits) {
            types.push_back({u.id, QString::fromLatin1(u.name)});
            symbols.push_back({SymbolId(u.id, 1), eUSKUnitTypeName, QString()});
            const QStringList keys =
                QString::fromLatin1(u.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            int variant = 2;
            for (const QString& key : keys) {
                const int id = SymbolId(u.id, variant);
                if (key == kTypeNameMark)
                    symbols.push_back({id, eUSKUnitTypeName, QString()});
                else
                    symbols.push_back({id, eUSKTranslationKey, key});
                ++variant;
            }
        }
        types.push_back({0, QString()});
        symbols.push_back({0, eUSKEndMarker, QString()});
    }
};

const Tables& tables()
{
    static const Tables instance;
    return instance;
}

// Builds the tables at load, before any exported function can run; later
// readers reach the same instance through tables().
[[maybe_unused]] const Tables& kBuiltAtLoad = tables();

} // namespace

const UnitGroupNameEntry* UnitsNameTables::UnitGroups()
{
    return tables().groups.data();
}

const NumberFormatNameEntry* UnitsNameTables::NumberFormats()
{
    return tables().formats.data();
}

const UnitTypeNameEntry* UnitsNameTables::UnitTypes()
{
    return tables().types.data();
}

const UnitSymbolKeyEntry* UnitsNameTables::UnitSymbols()
{
    return tables().symbols.data();
}

} // namespace norvel::platform::core::units
