// Converters: conversions both ways, the tag check the parser relies on,
// temperature offsets and quantity arithmetic.
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// A helper that returns a value cannot use ASSERT, so an unknown id is recorded as a failure and
// the test goes on with a dimensionless converter of factor 1. That one is static because the
// function returns a reference, which must outlive the call.
const UnitConverter& converter(int id)
{
    const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(id);
    EXPECT_NE(c, nullptr) << std::hex << id;
    static const UnitConverter none(0, 1.0, 0.0, DimensionTag());
    return c ? *c : none;
}

// Both queries are made twice: with null they return the count, and then they fill a buffer of
// that size. The vector must be sized by the first call, as the second one gets no length.
std::vector<int> allUnitTypes()
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    std::vector<int> groups(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groups.data());
    std::vector<int> types;
    for (int g : groups) {
        std::vector<int> t(config->GetUnitTypes(g, nullptr));
        config->GetUnitTypes(g, t.data());
        types.insert(types.end(), t.begin(), t.end());
    }
    return types;
}

} // namespace

TEST(Converters, EveryUnitTypeConvertsToBaseAndBack)
{
    const std::vector<int> types = allUnitTypes();
    // Without the count, an empty list would let the loop pass with nothing checked.
    ASSERT_EQ(types.size(), 806u);
    for (int id : types) {
        const UnitConverter& c = converter(id);
        for (double value : {1.0, -3.25, 1234.5}) {
            double base = 0;
            ASSERT_EQ(c.ConvertToBase(value, &base, c.GetDimTag()), 0) << std::hex << id;
            double back = 0;
            ASSERT_EQ(c.ConvertFromBase(base, c.GetDimTag(), &back), 0) << std::hex << id;
            // The tolerance scales with the value, about 1.2e-6 for 1234.5, and fabs keeps it
            // positive for -3.25.
            EXPECT_NEAR(back, value, 1e-9 * std::fabs(value)) << std::hex << id;
        }
    }
}

TEST(Converters, WrongTagIsRefusedAndOutputUntouched)
{
    const UnitConverter& foot = converter(0x2017);
    const DimensionTag area(2, 0, 0);
    const DimensionTag none;
    // The preset shows whether a refused conversion writes its output. It has to survive all three
    // calls, so a caller can keep a default there and look only at the return code.
    double out = 42.0;
    EXPECT_NE(foot.ConvertToBase(1.0, &out, area), 0);
    EXPECT_NE(foot.ConvertToBase(1.0, &out, none), 0);
    EXPECT_NE(foot.ConvertFromBase(1.0, area, &out), 0);
    EXPECT_EQ(out, 42.0);

    // Dimensionless units refuse any dimensioned tag, and the other way round.
    const UnitConverter& degree = converter(0x8002);
    // A default-constructed tag means no dimension. It is a tag like the others: it must match
    // exactly and does not act as a wildcard.
    EXPECT_NE(degree.ConvertToBase(1.0, &out, DimensionTag(1, 0, 0)), 0);
    EXPECT_EQ(degree.ConvertToBase(180.0, &out, none), 0);
    EXPECT_NEAR(out, 3.14159265358979323846, 1e-15);
}

// The tags match here, so the null pointer alone must cause the failure code, and it must do so
// without being written through.
TEST(Converters, NullOutputFails)
{
    const UnitConverter& meter = converter(0x2001);
    EXPECT_NE(meter.ConvertToBase(1.0, nullptr, meter.GetDimTag()), 0);
    EXPECT_NE(meter.ConvertFromBase(1.0, meter.GetDimTag(), nullptr), 0);
}

TEST(Converters, TemperatureScalesCarryTheirOffsets)
{
    struct Case {
        int unit;
        double value;
        double kelvin;
    };
    // Fahrenheit needs both shift and scale: (-40 + 459.67) * 5/9 = 233.15. Unit 0x2A004 has the
    // same step but starts at absolute zero, so 491.67 * 5/9 = 273.15 without an offset.
    const Case cases[] = {
        {0x2A001, 0.0, 0.0},        {0x2A001, 300.0, 300.0},
        {0x2A002, 0.0, 273.15},     {0x2A002, 100.0, 373.15},   {0x2A002, -273.15, 0.0},
        {0x2A003, 32.0, 273.15},    {0x2A003, 212.0, 373.15},   {0x2A003, -40.0, 233.15},
        {0x2A003, -459.67, 0.0},    {0x2A004, 0.0, 0.0},        {0x2A004, 491.67, 273.15},
    };
    for (const Case& c : cases) {
        const UnitConverter& conv = converter(c.unit);
        // Some cases expect exactly 0, so a preset of 0 would hide an output that was never
        // written.
        double k = -1;
        ASSERT_EQ(conv.ConvertToBase(c.value, &k, conv.GetDimTag()), 0);
        // The tolerance is absolute because a relative one would shrink to nothing for the cases
        // that expect 0.
        EXPECT_NEAR(k, c.kelvin, 1e-9) << std::hex << c.unit << " " << c.value;
        double back = 0;
        ASSERT_EQ(conv.ConvertFromBase(c.kelvin, conv.GetDimTag(), &back), 0);
        EXPECT_NEAR(back, c.value, 1e-9);
    }
    EXPECT_EQ(converter(0x2A001).GetOffset(), 0.0);
    EXPECT_EQ(converter(0x2A004).GetOffset(), 0.0);
    EXPECT_EQ(converter(0x2A002).GetDimTag(), DimensionTag(0, 0, 0, 0, 1));
}

TEST(Converters, QuantityArithmeticCombinesFactorsAndTags)
{
    const UnitConverter& mile = converter(0x2021);
    const UnitConverter& hour = converter(0x2C017);
    // Division subtracts the exponents of the tags, here length 1 and time -1, and divides the
    // factors: 1609.344 / 3600 = 0.44704.
    const GenericConverter mph = mile / hour;
    EXPECT_EQ(mph.GetDimTag(), DimensionTag(1, 0, -1));
    EXPECT_NEAR(mph.GetFactor(), 0.44704, 1e-15);

    // Multiplication adds exponents and multiplies factors: 0.3048 * 0.3048 = 0.09290304.
    const GenericConverter square = converter(0x2017) * converter(0x2017);
    EXPECT_EQ(square.GetDimTag(), DimensionTag(2, 0, 0));
    EXPECT_NEAR(square.GetFactor(), 0.09290304, 1e-16);

    // Copy and move assignment keep factor and tag.
    GenericConverter copy(2.0, DimensionTag(0, 1, 0));
    // The target starts with another factor and another tag, so the assignment has to replace what
    // the constructor set.
    copy = mph;
    EXPECT_EQ(copy.GetDimTag(), mph.GetDimTag());
    GenericConverter moved;
    moved = GenericConverter(5.0, DimensionTag(0, 0, 1));
    EXPECT_EQ(moved.GetFactor(), 5.0);
    EXPECT_EQ(moved.GetDimTag(), DimensionTag(0, 0, 1));

    // A quantity checks the tag like a unit does.
    double out = 0;
    // The derived tag has to be given in full: 10 * 0.44704 = 4.4704 with length over time, while
    // length alone is refused.
    EXPECT_EQ(mph.ConvertToBase(10.0, &out, DimensionTag(1, 0, -1)), 0);
    EXPECT_NEAR(out, 4.4704, 1e-12);
    EXPECT_NE(mph.ConvertToBase(10.0, &out, DimensionTag(1, 0, 0)), 0);
}

// Coherent derived units agree, in tag and factor, with the units they are
// made of; this catches a wrong group dimension as well as a wrong factor.
TEST(Converters, DerivedUnitsMatchTheirDefinitions)
{
    enum Op { Mul, Div };
    struct Case {
        int a;
        Op op;
        int b;
        int result;
    };
    // Results return as operands in later rows. 0x17001 times 0x2001 gives 0x13001, which divided
    // by 0x2C001 gives 0x1D001, itself an operand in several more rows. One wrong unit therefore
    // tends to fail in more than one row, and the row that first produces it is the place to start
    // looking.
    const Case checked[] = {
        {0x5001, Mul, 0x30001, 0x17001}, {0x17001, Div, 0x3001, 0x2100E},
        {0x17001, Mul, 0x2001, 0x13001}, {0x13001, Div, 0x2C001, 0x1D001},
        {0x1D001, Div, 0xD001, 0x31001}, {0x31001, Div, 0xD001, 0x26001},
        {0xD001, Div, 0x31001, 0x27001}, {0xE001, Div, 0x31001, 0xF001},
        {0x1C001, Div, 0xD001, 0x1A001}, {0x1C001, Div, 0x3001, 0x1B003},
        {0xD001, Mul, 0x2C001, 0xE001},  {0x36002, Div, 0x3001, 0x34001},
        {0x36002, Div, 0x1D001, 0x39001}, {0x2001, Div, 0x2C001, 0x28001},
        {0x4018, Div, 0x2C001, 0x14001}, {0x5001, Div, 0x2C001, 0x15001},
        {0x5001, Div, 0x2001, 0x6001},   {0x5001, Div, 0x4018, 0x11001},
        {0x17001, Div, 0x4018, 0x12001}, {0x17001, Div, 0x2001, 0x18001},
        {0x2100E, Mul, 0x2C001, 0x2E003}, {0x1D001, Div, 0x4018, 0x1E001},
        {0x2001, Div, 0x17001, 0x22001}, {0x3001, Div, 0x1D001, 0x41001},
        {0x26001, Mul, 0x2001, 0x48001}, {0x13001, Div, 0x5001, 0x49002},
        {0xD001, Div, 0x2001, 0x44002},  {0x14001, Div, 0x1D001, 0x40001},
        {0x14001, Div, 0x3001, 0x3E001}, {0x14001, Div, 0x4018, 0x3F001},
        {0x2100E, Div, 0x2001, 0x3A001},
    };
    for (const Case& c : checked) {
        const GenericConverter q =
            c.op == Mul ? converter(c.a) * converter(c.b) : converter(c.a) / converter(c.b);
        const UnitConverter& r = converter(c.result);
        EXPECT_EQ(q.GetDimTag(), r.GetDimTag()) << std::hex << c.result;
        // The tolerance is relative because the factors differ widely in size. It needs no fabs,
        // since the catalogue's factors are positive.
        EXPECT_NEAR(q.GetFactor(), r.GetFactor(), 1e-12 * r.GetFactor()) << std::hex << c.result;
    }
    // Thermal quantities divide by a temperature.
    const GenericConverter wPerMK = converter(0x1D001) / converter(0x2001) / converter(0x2A001);
    // Only tags are compared for the thermal units. Chained division works from left to right, so
    // W / m / K means W / (m K). The divisor 0x2A001 has offset 0, which makes the quotient a
    // plain ratio.
    EXPECT_EQ(wPerMK.GetDimTag(), converter(0x45001).GetDimTag());
    const GenericConverter wPerM2K = converter(0x1D001) / converter(0x3001) / converter(0x2A001);
    EXPECT_EQ(wPerM2K.GetDimTag(), converter(0x3D001).GetDimTag());
    // 0x49002 was derived in the table above as 0x13001 over 0x5001, so this adds one division by
    // temperature to a quotient already checked.
    const GenericConverter jPerKgK = converter(0x49002) / converter(0x2A001);
    EXPECT_EQ(jPerKgK.GetDimTag(), converter(0x46002).GetDimTag());
}
