// Conversion factors of unit groups 20 to 73 of the unit catalogue, checked
// through the exported converters against published conversions (NIST SP 811
// appendix B and the defining relations of the customary units), written out
// here as numbers rather than derived from the catalogue's own definitions.
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using norvel::platform::core::units::UnitConverter;
using norvel::platform::core::units::UnitsConfig;

namespace {

const UnitConverter* Converter(int id)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    return config ? config->FindConverter(id) : nullptr;
}

int GroupOf(int id) { return (id >> 12) & 0xFF; }

std::string Hex(int id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

double Tolerance(double expected)
{
    return expected == 0.0 ? 1e-12 : 1e-12 * std::fabs(expected);
}

// Unit type ids of groups 20 to 73, as the catalogue lists them.
std::vector<int> UnitsOfUpperGroups()
{
    std::vector<int> ids;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    for (int group = 20; group <= 73; ++group) {
        const int count = config->GetUnitTypes(group * 0x1000, nullptr);
        std::vector<int> types(count > 0 ? size_t(count) : 0);
        if (count > 0)
            config->GetUnitTypes(group * 0x1000, types.data());
        ids.insert(ids.end(), types.begin(), types.end());
    }
    return ids;
}

struct Conversion {
    int id;
    double value; // in the unit
    double base;  // published value in the coherent SI unit
    const char* what;
};

// value in unit id equals base in the coherent SI unit of its group.
const Conversion kPublished[] = {
    // 20 Volumetric Flow Rate
    {0x14006, 1.0, 6.30901964e-5, "gal(US)/min, 231 in3 gallon"},
    {0x1400C, 1.0, 4.719474432e-4, "ft3/min"},
    {0x1400D, 1.0, 2.8316846592e-2, "ft3/s"},
    {0x14003, 60.0, 1e-3, "60 L/min = 1 L/s"},
    {0x14017, 1.0, 7.5768166666666667e-5, "gal(Imp)/min, 4.54609 L gallon"},
    {0x1401D, 1.0, 4.3812636388888889e-2, "million gal(US)/day"},
    {0x14019, 1.0, 5.2616782407407407e-2, "million gal(Imp)/day"},
    {0x1400F, 3600.0, 1.0, "3600 m3/h = 1 m3/s"},
    {0x1401B, 86.4, 1.0, "86.4 ML/day = 1 m3/s"},
    {0x14020, 1.0, 1.27425809664e-2, "yd3/min"},
    {0x14021, 1.0, 1.42764101568e-2, "acre-ft/day, 1233.48183754752 m3 acre-foot"},
    {0x14024, 1.0, 2.85528203136e-2, "acre-in/h"},
    {0x14026, 1.0, 2.8317016493759159e-2, "survey ft3/s"},
    // 21 Mass Flow Rate
    {0x15009, 1.0, 1.2599788055555556e-4, "lb/h"},
    {0x15007, 1.0, 0.45359237, "lb/s"},
    {0x15003, 3600.0, 1.0, "3600 kg/h = 1 kg/s"},
    // 22 Flow Rate per Stroke
    {0x16001, 1.0, 4.73176473e-4, "U.S. liquid pint per stroke"},
    {0x16002, 1.0, 9.46352946e-4, "U.S. liquid quart per stroke"},
    // 23 Force
    {0x17018, 1.0, 4.4482216152605, "lbf"},
    {0x17019, 1.0, 4448.2216152605, "kip"},
    {0x17017, 1.0, 9.80665, "kgf"},
    {0x1701B, 1.0, 1e-5, "dyn"},
    {0x1701D, 1.0, 0.27801385095378125, "ozf"},
    {0x1701A, 1.0, 9806.65, "metric ton-force"},
    {0x17009, 1.0, 1000.0, "kN"},
    {0x17015, 1.0, 1e-24, "yN"},
    // 24 Linear Force
    {0x18005, 1.0, 14.593902937206365, "lbf/ft"},
    {0x1800A, 1.0, 175126.83524647638, "kip/in"},
    // 25 Frequency
    {0x19007, 60.0, 1.0, "60 rpm = 1 Hz"},
    {0x19004, 1.0, 1e9, "GHz"},
    // 26 Inductance
    {0x1A003, 1.0, 1e-6, "uH"},
    // 27, 28 Magnetic flux density and flux
    {0x1B001, 1.0, 1e-4, "gauss"},
    {0x1B004, 1.0, 1e-9, "gamma"},
    {0x1C002, 1.0, 1e-8, "maxwell"},
    // 29 Power
    {0x1D004, 1.0, 745.69987158227022, "hp, 550 ft lbf/s"},
    {0x1D002, 1.0, 735.49875, "metric hp"},
    {0x1D005, 1.0, 746.0, "electrical hp"},
    {0x1D003, 1.0, 736.0, "European electrical hp"},
    {0x1D014, 1.0, 0.29307107017222222, "Btu(IT)/h"},
    {0x1D017, 1.0, 3516.8528420666667, "ton of refrigeration, 12000 Btu(IT)/h"},
    {0x1D006, 1.0, 1.163, "kcal(IT)/h"},
    {0x1D010, 1.0, 1.3558179483314004, "ft lbf/s"},
    {0x1D00F, 1.0, 9.80665, "kgf m/s"},
    // 30, 32 Power per volume and per area
    {0x1E002, 1.0, 35.314666721488590, "W/ft3"},
    {0x20005, 1.0, 3.1545907450630488, "Btu(IT)/(h ft2)"},
    {0x20004, 1.0, 10.763910416709722, "W/ft2"},
    // 33 Pressure
    {0x21012, 1.0, 6894.7572931683613, "psi"},
    {0x21011, 1.0, 47.880258980335843, "lbf/ft2"},
    {0x21025, 1.0, 6894757.2931683613, "ksi"},
    {0x21013, 1.0, 101325.0, "standard atmosphere"},
    {0x21014, 1.0, 98066.5, "technical atmosphere"},
    {0x21015, 760.0, 101325.0, "760 torr = 1 atm"},
    {0x2100C, 1.0, 133.322387415, "conventional mmHg"},
    {0x21004, 1.0, 3386.388640341, "conventional inHg (25.4 mmHg)"},
    {0x21005, 1.0, 249.08891, "conventional inH2O"},
    {0x21024, 1.0, 2989.06692, "conventional ftH2O"},
    {0x21001, 1.0, 1e5, "bar"},
    {0x2100B, 1.0, 100.0, "mbar"},
    {0x21029, 1.0, 0.1, "dyn/cm2"},
    {0x21016, 1.0, 1e6, "N/mm2"},
    {0x21022, 1.0, 95760.517960671686, "tsf, short ton-force per ft2"},
    {0x2102A, 1.0, 1e12, "N/um2"},
    // 34 to 36 Force scales
    {0x22003, 1.0, 6.8521765856791755e-5, "ft/kip"},
    {0x23002, 1.0, 1e-3, "m2/kN"},
    {0x23003, 1.0, 2.0885434233150127e-5, "ft2/kip"},
    {0x24003, 1.0, 6.3658803542641587e-6, "ft3/kip"},
    // 37 Linear Moment
    {0x25005, 1.0, 4448.2216152605, "kip ft/ft"},
    // 38, 39 Resistance and conductance
    {0x26004, 1.0, 1e6, "megohm"},
    {0x27002, 1.0, 1.0, "mho"},
    // 40 Velocity
    {0x2800A, 1.0, 0.44704, "mph"},
    {0x28009, 1.0, 0.27777777777777778, "km/h"},
    {0x28010, 1.0, 0.51444444444444444, "knot, 1852 m/h"},
    {0x28011, 1.0, 0.51477333333333333, "admiralty knot, 6080 ft/h"},
    {0x28008, 1.0, 5.08e-3, "ft/min"},
    {0x28016, 1.0, 0.30480060960121920, "U.S. survey ft/s"},
    {0x28015, 1.0, 0.44704089408178816, "U.S. survey mile/h"},
    // 41 Computer Storage, in bits
    {0x29001, 1.0, 8.0, "byte"},
    {0x29003, 1.0, 8000.0, "kB"},
    {0x29007, 1.0, 8192.0, "KiB"},
    {0x29009, 1.0, 8589934592.0, "GiB"},
    {0x2900C, 1.0, 1e6, "Mbit"},
    {0x29015, 1.0, 9671406556917033397649408.0, "YiB, 2^83 bits"},
    // 42 Temperature
    {0x2A001, 300.0, 300.0, "K"},
    {0x2A002, 0.0, 273.15, "0 degC"},
    {0x2A002, 100.0, 373.15, "100 degC"},
    {0x2A002, -273.15, 0.0, "absolute zero in degC"},
    {0x2A003, 32.0, 273.15, "32 degF"},
    {0x2A003, 212.0, 373.15, "212 degF"},
    {0x2A003, -40.0, 233.15, "-40 degF = -40 degC"},
    {0x2A003, 98.6, 310.15, "98.6 degF"},
    {0x2A003, -459.67, 0.0, "absolute zero in degF"},
    {0x2A004, 491.67, 273.15, "491.67 degR"},
    // 43 Temperature Rate: intervals
    {0x2B001, 60.0, 1.0, "60 degC/min = 1 K/s"},
    {0x2B002, 1.0, 9.2592592592592593e-3, "degF/min"},
    // 44 Time
    {0x2C017, 1.0, 3600.0, "hour"},
    {0x2C019, 1.0, 604800.0, "week"},
    {0x2C01A, 1.0, 1209600.0, "fortnight"},
    {0x2C01E, 1.0, 31536000.0, "common year, 365 d"},
    {0x2C01F, 1.0, 31556952.0, "Gregorian year"},
    {0x2C020, 1.0, 31557600.0, "Julian year"},
    {0x2C021, 1.0, 31558149.504, "sidereal year, 365.25636 d"},
    {0x2C022, 1.0, 31556925.216, "tropical year, 365.24219 d"},
    {0x2C026, 1.0, 3155760000.0, "Julian century"},
    {0x2C028, 1.0, 31556952000.0, "Gregorian millennium"},
    {0x2C00F, 1.0, 1e-6, "microsecond"},
    // 45 Torque
    {0x2D004, 1.0, 1.3558179483314004, "lbf ft"},
    {0x2D005, 1.0, 0.1129848290276167, "lbf in"},
    {0x2D008, 1.0, 7.0615518142260438e-3, "ozf in"},
    {0x2D006, 1.0, 9.80665, "kgf m"},
    {0x2D009, 1.0, 9.80665e-5, "gf cm"},
    {0x2D00D, 1.0, 1355.8179483314004, "kip ft"},
    // 46, 47 Viscosity
    {0x2E001, 1.0, 0.1, "poise"},
    {0x2E002, 1.0, 1e-3, "centipoise"},
    {0x2E004, 1.0, 1.4881639435695538, "lb/(ft s)"},
    {0x2E005, 1.0, 4.1337887321376495e-4, "lb/(ft h)"},
    {0x2F001, 1.0, 1e-4, "stokes"},
    {0x2F002, 1.0, 1e-6, "centistokes"},
    // 48 Acceleration
    {0x30002, 1.0, 0.3048, "ft/s2"},
    // 49, 50 Voltage and potential
    {0x31003, 1.0, 1e-6, "uV"},
    {0x32002, 1.0, 1e-8, "abvolt"},
    {0x32003, 1.0, 299.792458, "statvolt"},
    // 51 to 57 Photometry
    {0x33003, 1.0, 1.0, "candlepower, the new candle"},
    {0x34002, 1.0, 10.763910416709722, "footcandle"},
    {0x37002, 1.0, 3.4262590996353905, "footlambert"},
    {0x37003, 1.0, 10.763910416709722, "cd/ft2"},
    {0x35002, 1.0, 1.0, "talbot"},
    {0x36002, 1.0, 1.0, "lumen"},
    // 58 Friction
    {0x3A004, 1.0, 111.1019895125, "inHg per 100 ft"},
    // 59, 60 Rotational springs, per radian
    {0x3B003, 1.0, 57295.779513082321, "kN m/deg"},
    {0x3B002, 1.0, 77682.646227475566, "kip ft/deg"},
    {0x3C002, 1.0, 254864.32489329250, "kip ft/deg/ft"},
    // 61 Heat Transfer Coefficient
    {0x3D002, 1.0, 5.6782633411134878, "Btu(IT)/(h ft2 degF)"},
    // 62 to 65 Airflow
    {0x3E002, 1.0, 5.08e-3, "cfm/ft2"},
    {0x3F002, 1.0, 1.0 / 60.0, "cfm/ft3"},
    {0x40002, 1.0, 1.3419595996591705e-7, "cfm per ton of refrigeration"},
    {0x40003, 1.0, 1e-6, "L/(s kW)"},
    {0x41004, 1.0, 3.1699833062815051e-4, "ft2 per kBtu(IT)/h"},
    // 66 Moment Scale
    {0x42003, 1.0, 2.2480894309971048e-4, "1/kip"},
    // 67 Coefficient of Thermal Expansion: intervals
    {0x43001, 1.0, 1.8, "1/degF"},
    {0x43004, 1.0, 1.8e-6, "uin/(in degF)"},
    // 68 Magnetic Field Intensity
    {0x44001, 1.0, 79.577471545947668, "oersted"},
    // 69 Thermal Conductivity
    {0x45005, 1.0, 0.14422788886428259, "Btu(IT) in/(h ft2 degF)"},
    {0x45008, 1.0, 1.7307346663713911, "Btu(IT)/(h ft degF)"},
    {0x45004, 1.0, 1e-5, "dyn/(s degC)"},
    // 70 Specific Heat
    {0x46006, 1.0, 4186.8, "Btu(IT)/(lb degF)"},
    {0x46001, 1.0, 1000.0, "J/(g degC)"},
    {0x46004, 1.0, 1e-4, "erg/(g degC)"},
    // 71 Permeability
    {0x47002, 1.0, 5.7213494670945101e-11, "perm, grain/(h ft2 inHg)"},
    {0x47001, 1.0, 1e-12, "ng/(Pa s m2)"},
    // 72 Electrical Resistivity
    {0x48001, 1.0, 1.0, "ohm m"},
    // 73 Specific Heat of Vaporization
    {0x49003, 1.0, 2326.0, "Btu(IT)/lb"},
    {0x49001, 1.0, 1000.0, "J/g"},
};

} // namespace

TEST(CatalogueFactors, PublishedConversionsToBaseAndBack)
{
    for (const Conversion& c : kPublished) {
        SCOPED_TRACE(Hex(c.id) + " " + c.what);
        const UnitConverter* converter = Converter(c.id);
        ASSERT_NE(converter, nullptr);
        double base = 0.0;
        ASSERT_EQ(converter->ConvertToBase(c.value, &base, converter->GetDimTag()), 0);
        EXPECT_NEAR(base, c.base, Tolerance(c.base));
        double back = 0.0;
        ASSERT_EQ(converter->ConvertFromBase(c.base, converter->GetDimTag(), &back), 0);
        EXPECT_NEAR(back, c.value, Tolerance(c.value));
    }
}

TEST(CatalogueFactors, EveryFactorIsPositiveAndFinite)
{
    const std::vector<int> ids = UnitsOfUpperGroups();
    EXPECT_EQ(ids.size(), 398u);
    for (int id : ids) {
        const UnitConverter* converter = Converter(id);
        ASSERT_NE(converter, nullptr) << Hex(id);
        const double factor = converter->GetFactor();
        EXPECT_TRUE(std::isfinite(factor) && factor > 0.0) << Hex(id) << " factor " << factor;
    }
}

TEST(CatalogueFactors, OnlyCelsiusAndFahrenheitCarryAnOffset)
{
    // Temperature rates and expansion coefficients are intervals, and gauge
    // pressures share the absolute scale: none of them may add an offset.
    for (int id : UnitsOfUpperGroups()) {
        const UnitConverter* converter = Converter(id);
        ASSERT_NE(converter, nullptr) << Hex(id);
        if (id == 0x2A002 || id == 0x2A003)
            EXPECT_GT(converter->GetOffset(), 0.0) << Hex(id);
        else
            EXPECT_EQ(converter->GetOffset(), 0.0) << Hex(id);
    }
}

TEST(CatalogueFactors, UnitsWithTwoNamesAgree)
{
    // Rows that name one unit twice; a slip in either shows as a mismatch.
    // Pairs across groups share a dimension, so their tags must agree too.
    const int pairs[][2] = {
        {0x1701C, 0x17018}, // lbforce, pound force
        {0x17016, 0x17019}, // kilopound, kip
        {0x18002, 0x18009}, // kilopound per foot, kip per foot
        {0x14014, 0x14005}, // US gallon per second, gallon per second
        {0x14013, 0x14007}, // US gallon per hour, gallon per hour
        {0x1401C, 0x14008}, // US gallon per day, gallon per day
        {0x19006, 0x19001}, // cycle per second, hertz
        {0x1D00A, 0x1D001}, // volt ampere, watt
        {0x1D00C, 0x1D007}, // kilovolt ampere, kilowatt
        {0x21023, 0x21012}, // pound force per square inch, pound per square inch
        {0x2100F, 0x21012}, // psia, psi
        {0x21010, 0x21012}, // psig, psi
        {0x21002, 0x21001}, // bar absolute, bar
        {0x21003, 0x21001}, // bar gauge, bar
        {0x21027, 0x21011}, // pound force per square foot, pound per square foot
        {0x21025, 0x21009}, // kip per square inch, kilopound per square inch
        {0x2101C, 0x21026}, // kilopound per square foot, kip per square foot
        {0x2101E, 0x21007}, // kgf/cm2, kg/cm2
        {0x21014, 0x21007}, // technical atmosphere, kgf/cm2
        {0x21017, 0x2100E}, // N/m2, Pa
        {0x21016, 0x2100A}, // N/mm2, MPa
        {0x2101A, 0x21008}, // kN/m2, kPa
        {0x27002, 0x27001}, // mho, siemens
        {0x2D010, 0x2D004}, // pound force foot, foot pound
        {0x2D00E, 0x2D006}, // kilogram force meter, meter kilogram
        {0x2D00A, 0x2D003}, // decanewton meter, newton decameter
        {0x25008, 0x17018}, // lbf ft/ft, lbf
        {0x25006, 0x17017}, // kgf m/m, kgf
        {0x25007, 0x1701A}, // tonf m/m, tonf
        {0x33002, 0x33001}, // lumen per steradian, candela
        {0x36001, 0x36002}, // luminous power, lumen
        {0x38001, 0x34001}, // lux (emittance), lux (illuminance)
        {0x32001, 0x31001}, // volt (electrical potential), volt
        {0x45002, 0x45001}, // W/(m degC), W/(m K)
        {0x45003, 0x45001}, // N/(s degC), W/(m K)
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(Hex(p[0]) + " / " + Hex(p[1]));
        const UnitConverter* a = Converter(p[0]);
        const UnitConverter* b = Converter(p[1]);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->GetFactor(), b->GetFactor(), 1e-15 * b->GetFactor());
        if (GroupOf(p[0]) != GroupOf(p[1])) {
            EXPECT_TRUE(a->GetDimTag() == b->GetDimTag());
        }
    }
}
