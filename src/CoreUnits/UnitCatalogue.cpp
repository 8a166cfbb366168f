// Expands the catalogue data files into the row arrays.
#include "CoreUnits/UnitCatalogue.h"

#include <cstddef>
#include <iterator>

namespace norvel::platform::core::units::catalogue {

namespace {

// Named definitions the factor columns are written in. Exact where a
// definition exists (NIST SP 811 appendix B, the SI Brochure, ISO 80000);
// every other unit is built from these so that no number is written twice.
constexpr double kPi = 3.14159265358979323846;

// Length
constexpr double kInch = 0.0254;                     // international inch (1959)
constexpr double kFoot = 12 * kInch;                 // 0.3048 m
constexpr double kYard = 3 * kFoot;                  // 0.9144 m
constexpr double kMile = 5280 * kFoot;               // 1609.344 m
constexpr double kUsSurveyFoot = 1200.0 / 3937.0;    // U.S. survey foot
constexpr double kUsSurveyMile = 5280 * kUsSurveyFoot;
constexpr double kNauticalMile = 1852.0;             // international nautical mile
constexpr double kAdmiraltyNauticalMile = 6080 * kFoot; // UK admiralty mile, 1853.184 m
constexpr double kChain = 66 * kFoot;                // Gunter's chain
constexpr double kLink = kChain / 100;
constexpr double kRod = kChain / 4;                  // rod, pole, perch: 16.5 ft
constexpr double kFurlong = 10 * kChain;
constexpr double kFathom = 6 * kFoot;
constexpr double kLeague = 3 * kMile;                // statute league
constexpr double kNauticalLeague = 3 * kNauticalMile;
constexpr double kAstronomicalUnit = 149597870700.0; // IAU 2012, exact
constexpr double kLightYear = 9460730472580800.0;    // Julian year at the speed of light, exact
constexpr double kParsec = 648000 / kPi * kAstronomicalUnit;
constexpr double kGeographicalMile = 1855.3248;      // one arc minute of the WGS 84 equator, to 0.1 mm
constexpr double kMil = kInch / 1000;                // thou
constexpr double kBenoitFoot = 12 / 39.370113;       // British foot (Benoit 1895 B)
constexpr double kClarkeFoot = 0.3047972654;         // Clarke's foot, used for the Cape survey
constexpr double kIndianFoot = 12 / 39.370142;       // Indian foot
constexpr double kSearsFoot = 0.30479947153867626;   // British foot (Sears 1922)
constexpr double kCable = kNauticalMile / 10;        // international cable
constexpr double kCubit = 18 * kInch;
constexpr double kHand = 4 * kInch;
constexpr double kSpan = 9 * kInch;
constexpr double kPace = 30 * kInch;                 // 2.5 ft, the customary English pace
constexpr double kPalm = 3 * kInch;
constexpr double kRope = 20 * kFoot;
constexpr double kSkein = 120 * kYard;
constexpr double kCaliber = kInch / 100;             // centiinch
constexpr double kBolt = 40 * kYard;                 // bolt of cloth

// Area
constexpr double kSquareInch = kInch * kInch;
constexpr double kSquareFoot = kFoot * kFoot;        // 0.09290304 m2
constexpr double kSquareYard = kYard * kYard;
constexpr double kSquareMile = kMile * kMile;
constexpr double kAcre = 43560 * kSquareFoot;        // international acre, 4046.8564224 m2
constexpr double kSurveyAcre = 43560 * kUsSurveyFoot * kUsSurveyFoot;

// Volume
constexpr double kLiter = 1e-3;
constexpr double kCubicInch = kInch * kInch * kInch; // 16.387064 cm3
constexpr double kCubicFoot = kFoot * kFoot * kFoot;
constexpr double kCubicYard = kYard * kYard * kYard;
constexpr double kUsGallon = 231 * kCubicInch;       // U.S. liquid (wine) gallon, 3.785411784 L
constexpr double kUsQuart = kUsGallon / 4;
constexpr double kUsPint = kUsGallon / 8;
constexpr double kUsCup = kUsGallon / 16;
constexpr double kUsGill = kUsGallon / 32;
constexpr double kUsFluidOunce = kUsGallon / 128;
constexpr double kUsTablespoon = kUsFluidOunce / 2;
constexpr double kUsTeaspoon = kUsFluidOunce / 6;
constexpr double kUsFluidDram = kUsFluidOunce / 8;
constexpr double kUsMinim = kUsFluidDram / 60;
constexpr double kUsDryGallon = 268.8025 * kCubicInch; // U.S. dry gallon, 4.40488377086 L
constexpr double kUsBushel = 2150.42 * kCubicInch;     // U.S. struck (level) bushel
constexpr double kImpGallon = 4.54609e-3;            // imperial gallon, by definition
constexpr double kImpQuart = kImpGallon / 4;
constexpr double kImpPint = kImpGallon / 8;
constexpr double kImpGill = kImpGallon / 32;
constexpr double kImpFluidOunce = kImpGallon / 160;
constexpr double kImpFluidDram = kImpFluidOunce / 8;
constexpr double kImpMinim = kImpFluidDram / 60;
constexpr double kImpBushel = 8 * kImpGallon;
constexpr double kOilBarrel = 42 * kUsGallon;        // petroleum barrel, 158.987294928 L
constexpr double kAcreFoot = kAcre * kFoot;

// Mass
constexpr double kPound = 0.45359237;                // avoirdupois pound (1959)
constexpr double kOunce = kPound / 16;
constexpr double kGrain = kPound / 7000;             // 64.79891 mg
constexpr double kTroyOunce = 480 * kGrain;
constexpr double kTroyPound = 12 * kTroyOunce;
constexpr double kShortTon = 2000 * kPound;
constexpr double kLongTon = 2240 * kPound;
constexpr double kTonne = 1000.0;
constexpr double kDalton = 1.66053906660e-27;        // unified atomic mass unit (CODATA 2018)

// Time
constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;
constexpr double kWeek = 7 * kDay;
constexpr double kJulianYear = 365.25 * kDay;
constexpr double kGregorianYear = 365.2425 * kDay;
constexpr double kSiderealYear = 365.25636 * kDay;   // 3.155815e7 s
constexpr double kTropicalYear = 365.24219 * kDay;   // 3.155693e7 s

// Force and pressure
constexpr double kGravity = 9.80665;                 // standard acceleration of gravity
constexpr double kKilogramForce = kGravity;          // also kilopond
constexpr double kPoundForce = kPound * kGravity;    // 4.4482216152605 N
constexpr double kOunceForce = kPoundForce / 16;
constexpr double kKip = 1000 * kPoundForce;          // kilopound-force
constexpr double kTonneForce = kTonne * kGravity;    // metric ton-force
constexpr double kShortTonForce = kShortTon * kGravity;
constexpr double kDyne = 1e-5;
constexpr double kSlug = kPoundForce / kFoot;        // lbf s2 / ft, 14.593902937 kg
constexpr double kPsi = kPoundForce / kSquareInch;   // 6894.757293168 Pa
constexpr double kAtmosphere = 101325.0;             // standard atmosphere
constexpr double kTechnicalAtmosphere = kGravity * 1e4; // kgf/cm2
constexpr double kTorr = kAtmosphere / 760;
constexpr double kBar = 1e5;
// Conventional liquid columns: water 1000 kg/m3, mercury 13595.1 kg/m3, under standard gravity.
constexpr double kWaterColumnPerMeter = 1000 * kGravity;     // Pa per meter of water
constexpr double kMercuryColumnPerMeter = 13595.1 * kGravity; // Pa per meter of mercury
constexpr double kInchOfWater = kInch * kWaterColumnPerMeter;   // 249.08891 Pa
constexpr double kFootOfWater = kFoot * kWaterColumnPerMeter;   // 2989.06692 Pa
constexpr double kMillimeterOfMercury = 1e-3 * kMercuryColumnPerMeter; // 133.322387415 Pa
constexpr double kInchOfMercury = kInch * kMercuryColumnPerMeter;      // 3386.388640341 Pa

// Energy and power
constexpr double kCalIt = 4.1868;                    // international table calorie
constexpr double kCalTh = 4.184;                     // thermochemical calorie
constexpr double kCal15C = 4.18580;                  // 15 degree C calorie (NIST SP 811)
constexpr double kCal20C = 4.18190;                  // 20 degree C calorie (NIST SP 811)
constexpr double kCalMean = 4.19002;                 // mean calorie
constexpr double kCal4C = 4.2045;                    // 3.98 degree C calorie, water at its densest
// International table Btu: 1 Btu/lb = 1 calIT/g * 5/9, hence 1055.05585262 J.
constexpr double kBtuIt = kCalIt * 1000 * kPound * 5.0 / 9.0;
constexpr double kBtuTh = kCalTh * 1000 * kPound * 5.0 / 9.0; // 1054.3502645 J
constexpr double kBtuIso = 1055.056;                 // ISO 31-4 Btu
constexpr double kBtu39F = 1059.67;
constexpr double kBtu59F = 1054.804;
constexpr double kBtu60F = 1054.68;
constexpr double kBtu63F = 1054.6;                   // NIST SP 811 gives none; the 63 degree F Btu of older tables
constexpr double kBtuMean = 1055.87;
constexpr double kThermUs = 105480400.0;             // U.S. therm, 100000 Btu(59 F)
constexpr double kThermEc = 105506000.0;             // EC therm, 100000 Btu(ISO)
constexpr double kElectronVolt = 1.602176634e-19;    // exact since 2019
constexpr double kErg = 1e-7;
constexpr double kWattHour = 3600.0;
constexpr double kFootPoundForce = kFoot * kPoundForce; // 1.3558179483314 J
constexpr double kHorsepowerMechanical = 550 * kFootPoundForce; // 745.69987158227 W
constexpr double kHorsepowerMetric = 75 * kGravity;  // 735.49875 W
constexpr double kHorsepowerElectrical = 746.0;
constexpr double kHorsepowerEuropeanElectrical = 736.0;
constexpr double kTonOfRefrigeration = 12000 * kBtuIt / kHour; // 3516.8528420667 W

// Temperature: kelvin = value * factor + offset
constexpr double kRankine = 5.0 / 9.0;
constexpr double kCelsiusOffset = 273.15;
constexpr double kFahrenheitOffset = 459.67 * kRankine; // 32 F = 273.15 K

// Angle (radian = 1)
constexpr double kDegree = kPi / 180;
constexpr double kGrad = kPi / 200;
constexpr double kArcMinute = kDegree / 60;
constexpr double kArcSecond = kDegree / 3600;

// Electromagnetism and light
constexpr double kGauss = 1e-4;
constexpr double kMaxwell = 1e-8;
constexpr double kOersted = 1000 / (4 * kPi);        // A/m
constexpr double kAbvolt = 1e-8;
constexpr double kStatvolt = 299.792458;             // c / 10^6 V
constexpr double kAvogadro = 6.02214076e23;          // 1/mol, exact since 2019
// e N_A: an electronvolt in joules is the elementary charge in coulombs.
constexpr double kFaraday = kElectronVolt * kAvogadro; // C/mol, 96485.33212331...
constexpr double kFootcandle = 1 / kSquareFoot;      // lm/ft2 in lux
constexpr double kFootLambert = 1 / (kPi * kSquareFoot); // cd/(pi ft2) in cd/m2

// Information: one bit is the unit of the dimensionless storage and rate groups.
constexpr double kByte = 8.0;

// Every name and key list of the rows as a member of its own, laid out one
// after the other: the rows below hold the members' offsets.
struct Texts {
#define NV_GROUP(k, name, global, l, m, t, i, th, n, j) \
    char groupName##k[sizeof(name)];                  \
    char groupGlobalName##k[sizeof(global)];
#include "CoreUnits/UnitCatalogueGroups.inc"
#undef NV_GROUP
#define NV_UNIT(id, name, keys, factor, offset) \
    char unitName##id[sizeof(name)];            \
    char unitKeys##id[sizeof(keys)];
#include "CoreUnits/UnitCatalogueUnitTypes1To19.inc"
#include "CoreUnits/UnitCatalogueUnitTypes20To73.inc"
#undef NV_UNIT
};

constexpr Texts kTexts = {
#define NV_GROUP(k, name, global, l, m, t, i, th, n, j) name, global,
#include "CoreUnits/UnitCatalogueGroups.inc"
#undef NV_GROUP
#define NV_UNIT(id, name, keys, factor, offset) name, keys,
#include "CoreUnits/UnitCatalogueUnitTypes1To19.inc"
#include "CoreUnits/UnitCatalogueUnitTypes20To73.inc"
#undef NV_UNIT
};

const GroupRow kGroups[] = {
#define NV_GROUP(k, name, global, l, m, t, i, th, n, j) \
    {k, offsetof(Texts, groupName##k), offsetof(Texts, groupGlobalName##k), {l, m, t, i, th, n, j}},
#include "CoreUnits/UnitCatalogueGroups.inc"
#undef NV_GROUP
};
static_assert(std::size(kGroups) == kGroupCount, "one row per unit group");

const UnitRow kUnits[] = {
#define NV_UNIT(id, name, keys, factor, offset) {id, offsetof(Texts, unitName##id), offsetof(Texts, unitKeys##id), factor, offset},
#include "CoreUnits/UnitCatalogueUnitTypes1To19.inc"
#include "CoreUnits/UnitCatalogueUnitTypes20To73.inc"
#undef NV_UNIT
};

} // namespace

const char* Text(std::uint32_t at)
{
    return reinterpret_cast<const char*>(&kTexts) + at;
}

const GroupRow* Groups(int* count)
{
    if (count)
        *count = int(std::size(kGroups));
    return kGroups;
}

const UnitRow* Units(int* count)
{
    if (count)
        *count = int(std::size(kUnits));
    return kUnits;
}

} // namespace norvel::platform::core::units::catalogue
