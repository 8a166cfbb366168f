// The named ids of NvUnitIds.h: each name stands for the id the catalogue
// gives its global name, in its own kind (the test ids.header_current holds
// the whole header to the catalogue; these cases show the names a host
// writes resolve as the look-ups by name do).
#include "NvCoreUnits.h"
#include "NvUnitIds.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;

namespace {

enum class Kind { Group, Unit, Symbol };

struct NamedId {
    int id;
    Kind kind;
    const wchar_t* globalName;
};

// The id the catalogue's look-up by global name answers for kind, or 0.
int lookUp(Kind kind, const wchar_t* name)
{
    switch (kind) {
    case Kind::Group: {
        ndp::IDesignPropertyUnits::teGroup group{};
        return UnitsUtilities::GetUnitGroup(name, group) == eEOk ? int(group) : 0;
    }
    case Kind::Unit: {
        ndp::IDesignPropertyUnits::teType type{};
        return UnitsUtilities::GetUnitType(name, type) == eEOk ? int(type) : 0;
    }
    case Kind::Symbol: {
        UnitSymbol symbol = 0;
        return UnitsUtilities::GetUnitSymbol(name, symbol) == eEOk ? symbol : 0;
    }
    }
    return 0;
}

#define NV_NAMED(group, kind, name) NamedId{UnitIds::group::kind::name, Kind::kind, L## #name}
#define NV_GROUP(group) NamedId{UnitIds::group::Group, Kind::Group, L## #group}

TEST(UnitIds, NamesStandForTheIdsOfTheirGlobalNames)
{
    const NamedId cases[] = {
        NV_GROUP(Length),
        NV_GROUP(SpecificHeatOfVaporization), // the last group
        NV_NAMED(Length, Unit, Foot),
        NV_NAMED(Length, Symbol, ft),
        NV_NAMED(Length, Symbol, Foot_Prime),
        NV_NAMED(Length, Unit, FootClarkesCape), // punctuation dropped from the English name
        NV_NAMED(Dimensionless, Unit, Unitless),
        NV_NAMED(Dimensionless, Symbol, Unitless_Name),
        NV_NAMED(Temperature, Unit, DegreeFahrenheit),
        NV_NAMED(Acceleration, Unit, MeterPerSecondSquared),
        NV_NAMED(Acceleration, Symbol, mPers2),
        // A unit and a symbol both named Torr: each kind keeps its own.
        NV_NAMED(Pressure, Unit, Torr),
        NV_NAMED(Pressure, Symbol, Torr),
    };
    for (const NamedId& c : cases) {
        const std::wstring name(c.globalName);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(c.id, lookUp(c.kind, c.globalName));
    }
}

TEST(UnitIds, IdsCarryTheirGroup)
{
    // Unit and symbol names sit in the namespace of their own group.
    EXPECT_EQ(UnitIds::Length::Group, UnitIds::Length::Unit::Foot & 0xFF000);
    EXPECT_EQ(UnitIds::Length::Unit::Foot, UnitIds::Length::Symbol::ft & 0xFFFFF);
    EXPECT_NE(UnitIds::Pressure::Unit::Torr, UnitIds::Pressure::Symbol::Torr);
    EXPECT_EQ(UnitIds::Pressure::Unit::Torr, UnitIds::Pressure::Symbol::Torr & 0xFFFFF);
    static_assert(UnitIds::Length::Unit::Meter == 0x2001, "ids are usable in constant expressions");
}

#undef NV_NAMED
#undef NV_GROUP

} // namespace
