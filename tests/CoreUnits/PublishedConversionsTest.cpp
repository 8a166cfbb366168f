// Conversion factors checked against published values (NIST SP 811,
// appendix B, and the definitions of the SI Brochure), not against our table.
// Exact definitions are compared to 1e-12, seven-digit published values to
// half a unit in their last digit.
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace norvel::platform::core::units;

namespace {

// Both tolerances are relative. The exact one is not zero, because factors held as doubles and
// multiplied together may differ in their last bits.
constexpr double kExact = 1e-12;
// For a value with leading digit 1 this is about half a unit in the seventh digit: 1.488164 may be
// off by roughly 7e-7. Larger leading digits get proportionally more room.
constexpr double kSevenDigits = 5e-7;

// One row of the table: a catalogue unit and the value it must convert to.
struct Published {
    int unit;
    // Serves failure messages only; the unit is found by its id.
    const char* what;
    // Must be positive, because the allowed error is relTolerance times this value; zero or a
    // negative number would leave no room at all. Angles are in radians, so the degree stands at
    // 1.745329e-2.
    double siValue; // one of the unit in the coherent SI unit
    double relTolerance;
};

// Rows are independent, so order does not matter. Units that share a name but not a definition
// each have their own row, such as the two Btu at 1055.05585262 and 1054.350. A value published
// with fewer digits needs a wider tolerance: the perm has six digits, where half a unit in the
// last is about 9e-7 of the value, hence its 1e-6. Exact rows can be cross-checked against each
// other: 231 cubic inches of 1.6387064e-5 make the U.S. gallon's 3.785411784e-3.
const Published kPublished[] = {
    // Length
    {0x2016, "inch", 0.0254, kExact},
    {0x2017, "foot", 0.3048, kExact},
    {0x201C, "U.S. survey foot", 0.3048006096012192, kExact},
    {0x201D, "yard", 0.9144, kExact},
    {0x2021, "mile", 1609.344, kExact},
    {0x2023, "U.S. survey mile", 1609.347218694437, kExact},
    {0x2024, "nautical mile", 1852.0, kExact},
    {0x2029, "angstrom", 1e-10, kExact},
    {0x202A, "astronomical unit", 149597870700.0, kExact},
    {0x202F, "light year", 9.46073e15, kSevenDigits},
    {0x2032, "parsec", 3.085678e16, kSevenDigits},
    {0x2035, "mil", 2.54e-5, kExact},
    {0x203B, "rod", 5.0292, kExact},
    {0x201E, "chain", 20.1168, kExact},
    {0x2020, "furlong", 201.168, kExact},
    {0x202D, "fathom", 1.8288, kExact},
    // Area
    {0x3003, "square foot", 0.09290304, kExact},
    {0x3005, "acre", 4046.8564224, kExact},
    {0x3008, "hectare", 1e4, kExact},
    {0x300D, "circular mil", 5.067075e-10, kSevenDigits},
    {0x3010, "barn", 1e-28, kExact},
    // Volume
    {0x4001, "liter", 1e-3, kExact},
    {0x400F, "U.S. gallon", 3.785411784e-3, kExact},
    {0x400E, "imperial gallon", 4.54609e-3, kExact},
    {0x4007, "U.S. fluid ounce", 2.95735295625e-5, kExact},
    {0x4006, "imperial fluid ounce", 2.84130625e-5, kExact},
    {0x4016, "cubic foot", 0.028316846592, kExact},
    {0x4017, "cubic inch", 1.6387064e-5, kExact},
    {0x4026, "petroleum barrel", 0.158987294928, kExact},
    {0x4013, "U.S. bushel", 3.523907e-2, kSevenDigits},
    {0x4010, "U.S. dry gallon", 4.404884e-3, kSevenDigits},
    {0x4029, "board foot", 2.359737e-3, kSevenDigits},
    {0x405B, "cord", 3.624556, kSevenDigits},
    // Mass
    {0x5017, "pound", 0.45359237, kExact},
    {0x5019, "ounce", 0.028349523125, kExact},
    {0x5027, "grain", 6.479891e-5, kExact},
    {0x501A, "troy ounce", 0.0311034768, kExact},
    {0x501C, "short ton", 907.18474, kExact},
    {0x501D, "long ton", 1016.0469088, kExact},
    {0x502B, "slug", 14.59390, kSevenDigits},
    {0x501F, "metric carat", 2e-4, kExact},
    {0x6002, "pound per foot", 1.488164, kSevenDigits},
    // Angle
    {0x8002, "degree", 1.745329e-2, kSevenDigits},
    {0x8004, "gon", 1.570796e-2, kSevenDigits},
    {0x8008, "minute of arc", 2.908882e-4, kSevenDigits},
    {0x8009, "second of arc", 4.848137e-6, kSevenDigits},
    {0x8005, "angular mil", 9.817477e-4, kSevenDigits},
    // Charge, density, unit weight
    {0xE002, "ampere hour", 3600.0, kExact},
    {0x11008, "pound per cubic foot", 16.01846, kSevenDigits},
    {0x11006, "pound per U.S. gallon", 119.8264, kSevenDigits},
    {0x12003, "pound-force per cubic foot", 157.0875, kSevenDigits},
    // Energy
    {0x13002, "calorie (IT)", 4.1868, kExact},
    {0x1301F, "calorie (thermochemical)", 4.184, kExact},
    {0x13009, "Btu (IT)", 1055.05585262, kExact},
    {0x13004, "Btu (thermochemical)", 1054.350, kSevenDigits},
    {0x13010, "kilowatt hour", 3.6e6, kExact},
    {0x1300E, "electronvolt", 1.602176634e-19, kExact},
    {0x1300F, "erg", 1e-7, kExact},
    {0x1301D, "foot pound-force", 1.355818, kSevenDigits},
    {0x13013, "therm (U.S.)", 1.054804e8, kSevenDigits},
    // Flow
    {0x1400C, "cubic foot per minute", 4.719474e-4, kSevenDigits},
    {0x14006, "U.S. gallon per minute", 6.309020e-5, kSevenDigits},
    {0x15009, "pound per hour", 1.259979e-4, kSevenDigits},
    // Force
    {0x17018, "pound-force", 4.4482216152605, kExact},
    {0x17017, "kilogram-force", 9.80665, kExact},
    {0x17019, "kip", 4448.2216152605, kExact},
    {0x1701B, "dyne", 1e-5, kExact},
    {0x18005, "pound-force per foot", 14.59390, kSevenDigits},
    // Power
    {0x1D004, "horsepower (550 ft lbf/s)", 745.6999, kSevenDigits},
    {0x1D002, "horsepower (metric)", 735.4988, kSevenDigits},
    {0x1D005, "horsepower (electric)", 746.0, kExact},
    {0x1D014, "Btu (IT) per hour", 0.2930711, kSevenDigits},
    {0x1D017, "ton of refrigeration", 3516.853, kSevenDigits},
    // Pressure
    {0x21012, "pound-force per square inch", 6894.757, kSevenDigits},
    {0x21013, "standard atmosphere", 101325.0, kExact},
    {0x21014, "technical atmosphere", 98066.5, kExact},
    {0x21015, "torr", 133.3224, kSevenDigits},
    {0x2100C, "millimeter of mercury (conventional)", 133.3224, kSevenDigits},
    {0x21004, "inch of mercury (conventional)", 3386.389, kSevenDigits},
    {0x21005, "inch of water (conventional)", 249.0889, kSevenDigits},
    {0x21024, "foot of water (conventional)", 2989.067, kSevenDigits},
    {0x21001, "bar", 1e5, kExact},
    // Velocity, acceleration
    {0x2800A, "mile per hour", 0.44704, kExact},
    {0x28009, "kilometer per hour", 0.2777778, kSevenDigits},
    {0x28010, "knot", 0.5144444, kSevenDigits},
    {0x30002, "foot per second squared", 0.3048, kExact},
    // Time
    {0x2C018, "day", 86400.0, kExact},
    {0x2C020, "year (Julian)", 3.15576e7, kExact},
    {0x2C021, "sidereal year", 3.155815e7, kSevenDigits},
    {0x2C022, "tropical year", 3.155693e7, kSevenDigits},
    // Viscosity
    {0x2E001, "poise", 0.1, kExact},
    {0x2F001, "stokes", 1e-4, kExact},
    {0x2E004, "pound per foot second", 1.488164, kSevenDigits},
    // Electromagnetism, light
    {0x1B001, "gauss", 1e-4, kExact},
    {0x1C002, "maxwell", 1e-8, kExact},
    {0x44001, "oersted", 79.57747, kSevenDigits},
    {0x34002, "footcandle", 10.76391, kSevenDigits},
    {0x37002, "footlambert", 3.426259, kSevenDigits},
    // Heat
    {0x3D002, "Btu (IT) per hour square foot degree F", 5.678263, kSevenDigits},
    {0x45005, "Btu (IT) inch per hour square foot degree F", 0.1442279, kSevenDigits},
    {0x46006, "Btu (IT) per pound degree F", 4186.8, kExact},
    {0x49003, "Btu (IT) per pound", 2326.0, kExact},
    {0x47002, "perm (0 degree C)", 5.72135e-11, 1e-6},
};

} // namespace

// Converts 1.0 of each unit to the base unit and compares the result with the table, which works
// because the base of each listed unit is the coherent SI unit. No temperature scale is listed;
// there the value of one degree would also contain the shift of the zero point, not just the
// factor.
TEST(PublishedConversions, OneOfEachUnitInSi)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Published& p : kPublished) {
        const UnitConverter* c = config->FindConverter(p.unit);
        // Has to be an ASSERT, since the converter is used through the pointer right after. It
        // ends the whole test, so rows behind an unknown id are not checked in that run.
        ASSERT_NE(c, nullptr) << p.what;
        double si = 0;
        // The converter is given its own tag, so this call exercises the factor and not the
        // refusal of a foreign dimension. Zero is the success code.
        ASSERT_EQ(c->ConvertToBase(1.0, &si, c->GetDimTag()), 0) << p.what;
        // The allowed error scales with the value: 2.54e-14 for the inch, about 1.6e-9 for the
        // mile. Being an EXPECT, it lets one run report every wrong factor.
        EXPECT_NEAR(si, p.siValue, p.relTolerance * p.siValue) << p.what;
    }
}

// Conversions between two catalogue units, through the base unit, as a host does.
TEST(PublishedConversions, BetweenUnits)
{
    // value of unit from must come out as expected in unit to. As in the table above, expected
    // must be positive for the tolerance to make sense.
    struct Case {
        int from;
        double value;
        int to;
        double expected;
        double relTolerance;
    };
    // These catch a pair of factors that do not fit each other, as the result is their quotient: a
    // mile in feet is 1609.344 / 0.3048 = 5280. The acre row starts from 640 so that its result is
    // exactly one: 640 x 4046.8564224 equals 1609.344 squared. Both ids in a row must belong to
    // the same quantity.
    const Case cases[] = {
        {0x2021, 1.0, 0x2017, 5280.0, kExact},            // mile in feet
        {0x2024, 1.0, 0x2017, 6076.115, kSevenDigits},    // nautical mile in feet
        {0x3005, 640.0, 0x300A, 1.0, kExact},             // 640 acres make a square mile
        {0x400F, 1.0, 0x4017, 231.0, kExact},             // U.S. gallon in cubic inches
        {0x400E, 1.0, 0x4007, 153.7216, kSevenDigits},    // imperial gallon in U.S. fluid ounces
        {0x5017, 1.0, 0x5027, 7000.0, kExact},            // pound in grains
        {0x21013, 1.0, 0x21012, 14.69595, kSevenDigits},  // atmosphere in psi
        {0x13010, 1.0, 0x13009, 3412.142, kSevenDigits},  // kWh in Btu
        {0x1D004, 1.0, 0x1D014, 2544.434, kSevenDigits},  // hp in Btu/h
        {0x2C017, 1.0, 0x2C001, 3600.0, kExact},          // hour in seconds
    };
    UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Case& c : cases) {
        const UnitConverter* from = config->FindConverter(c.from);
        const UnitConverter* to = config->FindConverter(c.to);
        // Guards both pointers at once; the calls below use them unchecked.
        ASSERT_TRUE(from && to);
        double base = 0;
        double out = 0;
        ASSERT_EQ(from->ConvertToBase(c.value, &base, from->GetDimTag()), 0);
        // The tag handed over is that of the source unit, because it describes the value in base.
        // Passing the target's own tag would hide a row that pairs units of different dimensions.
        ASSERT_EQ(to->ConvertFromBase(base, from->GetDimTag(), &out), 0);
        // The message names the source unit only, in hexadecimal as in the table.
        EXPECT_NEAR(out, c.expected, c.relTolerance * c.expected) << std::hex << c.from;
    }
}
