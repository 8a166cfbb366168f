// Quantities typed the way people type them, across unit groups, number
// settings and the three locales, read through the exported formatter. The
// expected values come from the units' definitions (1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, 1 lbf = 4.4482216152605 N, ...), checked against
// GNU units where it knows the unit. A second table lists what must still
// be refused.
#include "NvUnitsFormatter.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace norvel::platform::core::units;

namespace {

// Units the values are expected in.
constexpr int kMeter = 0x2001;
// MakeFormatter also makes this the default unit, so a text without a unit means inches whatever
// unit is asked for: "-1 1/2" requested in meters is -1.5 * 0.0254.
constexpr int kInch = 0x2016;
// Asked for by the product rows, where 3 m times 4 m must give 12, and by areas such as "5 ft2",
// which is 5 * 0.3048 * 0.3048.
constexpr int kSquareMeter = 0x3001;
// Sums of mass are checked here: 11 st 4 lb is 11 * 14 + 4 = 158 lb, then multiplied by kPound.
constexpr int kKilogram = 0x5001;
constexpr int kKilogramPerMeter = 0x6001;
// Bearings come out as angles counted from east, growing toward north: "N 60° E" is 90 - 60 = 30,
// and "S 12°30' W" is -90 - 12.5 = -102.5.
constexpr int kDegree = 0x8002;
constexpr int kDensity = 0x11001;          // kg/m³
// Watt hours are converted by 3600 seconds: 5 Wh is 18000 J and 1 GWh is 3.6e12 J.
constexpr int kJoule = 0x13001;
constexpr int kCubicMeterPerSecond = 0x14001;
constexpr int kNewton = 0x17001;
// The expected value of "5 N/mm" is 5 / 0.001 = 5000, a force per length; with a square on the mm
// the text is a pressure and is asked for in kPascal.
constexpr int kNewtonPerMeter = 0x18001;
// One revolution per second counts as 1 Hz, so "60 rpm" and its German and French spellings are
// expected as 1.
constexpr int kHertz = 0x19001;
constexpr int kWatt = 0x1D001;
constexpr int kWattPerSquareMeter = 0x20001;
constexpr int kBar = 0x21001;
// In the same group as kBar, but not its first unit. "10 N/mm^2" is 10 / (0.001 * 0.001) = 1e7
// here.
constexpr int kPascal = 0x2100E;
constexpr int kOhm = 0x26001;
constexpr int kSiemens = 0x27001;
// A knot is 1852 m per hour, so 10 kt is 10 * 1852 / 3600, about 5.144 m/s.
constexpr int kMeterPerSecond = 0x28001;
// Sums of time: 1 h 30 min 15 s is 3600 + 1800 + 15 = 5415.
constexpr int kSecond = 0x2C001;
// Torque has a group apart from energy although both reduce to the same base units. Rows such as
// "10 ft-lb" ask for it here, with lb standing for a force.
constexpr int kNewtonMeter = 0x2D001;      // torque
constexpr int kMeterPerSecondSquared = 0x30001;
constexpr int kVolt = 0x31001;
constexpr int kCandela = 0x33001;
constexpr int kThermalConductivity = 0x45001; // W/(m·K)
// The underscore sets this unit id apart from kFoot, the length of a foot in meters. Mixing them
// up compiles when the id is used as a number.
constexpr int kFoot_ = 0x2017;
// The cubic rows carry a factor of 2000: 2 units of volume times 1000 liters per cubic meter.
constexpr int kLiter = 0x4001;
constexpr int kUsQuart = 0x400C;
constexpr int kUsPint = 0x401E;
// "C" is a charge when this unit is asked for and a temperature when kCelsius is, so the two rows
// must keep their units.
constexpr int kCoulomb = 0xE001;
// "F" is shared with kFahrenheit in the same way.
constexpr int kFarad = 0xF001;
constexpr int kPoundPerCubicFoot = 0x11008;
constexpr int kThermUs = 0x13013;
// Same group as kHertz: "60 RPM" stays 60 here, while "60 rpm" asked for in hertz is 1.
constexpr int kRevolutionPerMinute = 0x19007;
constexpr int kCelsius = 0x2A002;
// "68F" is also asked for in kCelsius, where the offset matters: (68 - 32) * 5 / 9 = 20.
constexpr int kFahrenheit = 0x2A003;
constexpr int kKnot = 0x28010;
// Shares the text "kt" with kKnot; the requested unit decides which of the two is read.
constexpr int kCarat = 0x501E;
constexpr int kBitPerSecond = 0x10002;

// Equal to kPound times the standard gravity 9.80665. Torque rows multiply it by a length: 10
// lbf·ft is 10 * 4.4482216152605 * 0.3048, about 13.558 N·m.
constexpr double kPoundForce = 4.4482216152605; // N

constexpr double kFoot = 0.3048;           // m
constexpr double kPound = 0.45359237;      // kg

// Number settings a row is read under.
enum Numbers {
    // Leaves the separators as the constructor set them. The German and French rows under this
    // setting therefore still use "." for decimals, as in "N 45.5° E".
    eDefault,     // "." and "," in threes
    eGerman,      // "," and "."
    // The separator is also the gap before a fraction or a unit, so "12 345 m" is one number while
    // "2 1/2 kg" must stay 2.5.
    eSpaceGroup,  // "," and a space
    // The apostrophe is the foot mark too. In "1'234.5 m" three digits follow it and it groups; in
    // 5'3" a single digit follows and it means feet.
    eSwiss,       // "." and "'"
    // Rows under this setting expect the ASCII hyphen to be read as a minus as well as the new
    // sign.
    eMinusSign,   // U+2212 as the negative sign
    // This space can also stand between number and unit, so both "12 345,5 m" and "5 m" are read
    // with it.
    eNarrowGroup, // "," and U+202F, as several CLDR locales write them
};

struct Typed
{
    const wchar_t* locale;
    Numbers numbers;
    const wchar_t* text;
    // The unit the result is wanted in. It also settles texts that fit several quantities, so it
    // is part of the input and not just a scale.
    int unit;
    double expected;  // in unit
};

// GoogleTest finds this overload by argument type and uses it to show a row in its messages. The
// unit comes last because std::hex stays set on the stream; the settings number before it is
// printed in decimal.
void PrintTo(const Typed& c, std::ostream* os)
{
    *os << QString::fromWCharArray(c.locale).toStdString() << " settings " << c.numbers << " \""
        << QString::fromWCharArray(c.text).toStdString() << "\" unit 0x" << std::hex << c.unit;
}

// Makes a fresh formatter for each row, so that no setting carries over from one row to the next.
// Settings that a case does not touch keep the constructor's values.
UnitsFormatter MakeFormatter(const wchar_t* locale, Numbers numbers)
{
    UnitsFormatter formatter(locale);
    switch (numbers) {
    case eDefault:
        break;
    case eGerman:
        // The comma is still the group separator at this point under the default settings; the
        // next call gives the group separator a text of its own.
        formatter.SetNumberDecimalSeparator(L",");
        formatter.SetNumberGroupSeparator(L".");
        break;
    case eSpaceGroup:
        formatter.SetNumberDecimalSeparator(L",");
        formatter.SetNumberGroupSeparator(L" ");
        break;
    case eSwiss:
        // The decimal separator stays ".", as the row "1'234.5 m" needs.
        formatter.SetNumberGroupSeparator(L"'");
        break;
    case eMinusSign:
        formatter.SetNegativeSign(L"\u2212");
        break;
    case eNarrowGroup:
        formatter.SetNumberDecimalSeparator(L",");
        formatter.SetNumberGroupSeparator(L"\u202F");
        break;
    }
    // A text without a unit is read in the default unit: inches here.
    formatter.SetDefaultUnit(kInch);
    return formatter;
}

// Empty because a row holds the whole input of a test; the type ties the TEST_P body to the table
// instantiated further down.
class TypedInputs : public ::testing::TestWithParam<Typed>
{
};

TEST_P(TypedInputs, ReadAsMeant)
{
    const Typed& c = GetParam();
    const UnitsFormatter formatter = MakeFormatter(c.locale, c.numbers);
    double value = 0.0;
    // An assertion that stops the test: after a failed parse the value is still the initial 0 and
    // comparing it would only add a second, misleading message.
    ASSERT_EQ(eEOk, formatter.Parse(c.text, value, c.unit));
    // The tolerance is relative above 1 and a flat 1e-9 below it. 3.6e12 may be off by 3600, while
    // 5e-6 may be off by 1e-9, which is one part in 5000; a small expected value is thus checked
    // less sharply.
    EXPECT_NEAR(c.expected, value, 1e-9 * std::max(1.0, std::fabs(c.expected)));
}

const Typed kTyped[] = {
    // A text without a unit takes the default unit, whatever its form.
    {L"en-US", eDefault, L"3/4", kInch, 0.75},
    {L"en-US", eDefault, L"1 1/2", kInch, 1.5},
    {L"de-DE", eDefault, L"-3/4", kInch, -0.75},
    {L"fr-FR", eDefault, L"-1 1/2", kMeter, -1.5 * 0.0254},
    // Group separators before full groups only.
    {L"en-US", eDefault, L"1,234.5 m", kMeter, 1234.5},
    {L"de-DE", eGerman, L"1.234,5 m", kMeter, 1234.5},
    {L"de-DE", eGerman, L"1,5 m", kMeter, 1.5},
    {L"fr-FR", eSpaceGroup, L"2 1/2 kg", kKilogram, 2.5},
    {L"fr-FR", eSpaceGroup, L"12 345 m", kMeter, 12345.0},
    {L"fr-FR", eSpaceGroup, L"5' 3 1/2\"", kInch, 63.5},
    {L"en-US", eSwiss, L"5'3\"", kInch, 63.0},
    {L"en-US", eSwiss, L"1'234.5 m", kMeter, 1234.5},
    // Angles and bearings as the library writes them.
    {L"en-US", eDefault, L"N 60\u00B0 E", kDegree, 30.0},
    {L"de-DE", eDefault, L"N 45.5\u00B0 E", kDegree, 44.5},
    {L"fr-FR", eDefault, L"N 45 \u00B0 E", kDegree, 45.0},
    {L"en-US", eDefault, L"45\u00B0 30'", kDegree, 45.5},
    {L"de-DE", eDefault, L"45\u00B0 30' 15\"", kDegree, 45.0 + 30.0 / 60 + 15.0 / 3600},
    {L"en-US", eDefault, L"-45\u00B0 30'", kDegree, -45.5},
    {L"en-US", eDefault, L"S 12\u00B030' W", kDegree, -102.5},
    {L"en-US", eDefault, L"E", kDegree, 0.0},
    {L"en-US", eDefault, L"W", kDegree, 180.0},
    // Quantities of one dimension in a row add up; a leading sign covers
    // the whole sum.
    {L"en-US", eDefault, L"5 ft 3 in", kInch, 63.0},
    {L"en-US", eDefault, L"5 ft 3 in", kMeter, 1.6002},
    {L"en-US", eDefault, L"5 ft 3 1/2 in", kInch, 63.5},
    {L"en-US", eDefault, L"3ft4in", kInch, 40.0},
    {L"en-US", eDefault, L"3 feet 4 inches", kInch, 40.0},
    {L"de-DE", eGerman, L"2 m 30 cm", kMeter, 2.3},
    {L"fr-FR", eDefault, L"1 h 30 min", kSecond, 5400.0},
    {L"en-US", eDefault, L"1 h 30 min 15 s", kSecond, 5415.0},
    {L"en-US", eDefault, L"11 st 4 lb", kKilogram, 158 * kPound},
    {L"en-US", eDefault, L"5 m + 3 ft", kMeter, 5.0 + 3 * kFoot},
    {L"de-DE", eGerman, L"2,5 m + 50 cm", kMeter, 3.0},
    {L"en-US", eDefault, L"-5 ft 3 in", kInch, -63.0},
    {L"en-US", eDefault, L"2 N m", kNewtonMeter, 2.0},
    // Products in ASCII and other marks; products of quantities.
    {L"en-US", eDefault, L"5 N*m", kNewtonMeter, 5.0},
    {L"en-US", eDefault, L"5 N.m", kNewtonMeter, 5.0},
    {L"en-US", eDefault, L"5 N\u22C5m", kNewtonMeter, 5.0},
    {L"en-US", eDefault, L"1 kg*m/s^2", kNewton, 1.0},
    {L"fr-FR", eSpaceGroup, L"0,5 W/(m*K)", kThermalConductivity, 0.5},
    {L"en-US", eDefault, L"3 m \u00D7 4 m", kSquareMeter, 12.0},
    {L"en-US", eDefault, L"3 m * 4 m", kSquareMeter, 12.0},
    {L"de-DE", eDefault, L"3 m \u00B7 4 m", kSquareMeter, 12.0},
    // Exponents: negative, raised, a plain 2 or 3 after a unit, signed
    // exponents of numbers, a typed plus.
    {L"en-US", eDefault, L"9.8 m s^-2", kMeterPerSecondSquared, 9.8},
    {L"en-US", eDefault, L"1000 kg m^-3", kDensity, 1000.0},
    {L"en-US", eDefault, L"5 s^-1", kHertz, 5.0},
    {L"en-US", eDefault, L"2 kg m\u207B\u00B9", kKilogramPerMeter, 2.0},
    {L"en-US", eDefault, L"9.8 m s\u207B\u00B2", kMeterPerSecondSquared, 9.8},
    {L"en-US", eDefault, L"5 N/mm2", kPascal, 5e6},
    {L"en-US", eDefault, L"5 W/m2", kWattPerSquareMeter, 5.0},
    {L"en-US", eDefault, L"5 cm3/s", kCubicMeterPerSecond, 5e-6},
    {L"en-US", eDefault, L"5 ft2", kSquareMeter, 5 * kFoot * kFoot},
    {L"en-US", eDefault, L"5 kg/m3", kDensity, 5.0},
    {L"en-US", eDefault, L"5'3", kInch, 63.0},
    {L"en-US", eDefault, L"5ft3in", kInch, 63.0},
    {L"en-US", eDefault, L"1.5e+3 m", kMeter, 1500.0},
    {L"en-US", eDefault, L"1.5E-03 m", kMeter, 0.0015},
    {L"en-US", eDefault, L"+5 m", kMeter, 5.0},
    // A compound text that swallows the start of the next unit backs off.
    {L"en-US", eDefault, L"5 N/mm", kNewtonPerMeter, 5000.0},
    {L"en-US", eDefault, L"10 N/mm^2", kPascal, 1e7},
    {L"en-US", eDefault, L"10 N/m2", kPascal, 10.0},
    {L"en-US", eDefault, L"10 cm/sec", kMeterPerSecond, 0.1},
    {L"en-US", eDefault, L"10 N/mm\u00B2", kPascal, 1e7},
    // Everything after the bar is the denominator when only that fits.
    {L"en-US", eDefault, L"5 W/m\u00B7K", kThermalConductivity, 5.0},
    // SI prefixes; exact texts win.
    {L"en-US", eDefault, L"5 hPa", kPascal, 500.0},
    {L"en-US", eDefault, L"5 kJ", kJoule, 5e3},
    {L"de-DE", eDefault, L"5 MJ", kJoule, 5e6},
    {L"fr-FR", eDefault, L"5 GW", kWatt, 5e9},
    {L"en-US", eDefault, L"5 kN\u00B7m", kNewtonMeter, 5e3},
    {L"en-US", eDefault, L"5 \u00B5m", kMeter, 5e-6},
    {L"en-US", eDefault, L"5 um", kMeter, 5e-6},
    {L"en-US", eDefault, L"5 kohm", kOhm, 5e3},
    {L"en-US", eDefault, L"5 M\u03A9", kOhm, 5e6},
    {L"en-US", eDefault, L"5 mbar", kBar, 0.005},
    {L"en-US", eDefault, L"5 mS", kSiemens, 0.005},
    {L"en-US", eDefault, L"5 EJ", kJoule, 5e18},
    {L"en-US", eDefault, L"5 cd", kCandela, 5.0},
    {L"en-US", eDefault, L"5 mV", kVolt, 0.005},
    {L"en-US", eDefault, L"5 MV", kVolt, 5e6},
    {L"en-US", eDefault, L"5 daN", kNewton, 50.0},
    {L"en-US", eDefault, L"5 Mbit/s", kBitPerSecond, 5e6},
    {L"en-US", eDefault, L"2 Gbps", kBitPerSecond, 2e9},
    // Units the catalogue lacks.
    {L"en-US", eDefault, L"5 t", kKilogram, 5000.0},
    {L"de-DE", eDefault, L"5 tonne", kKilogram, 5000.0},
    {L"en-US", eDefault, L"1 rev", kDegree, 360.0},
    {L"en-US", eDefault, L"0.5 turn", kDegree, 180.0},
    {L"en-US", eDefault, L"2 revolutions", kDegree, 720.0},
    {L"en-US", eDefault, L"5 Wh", kJoule, 18000.0},
    {L"en-US", eDefault, L"5 kWh", kJoule, 1.8e7},
    {L"en-US", eDefault, L"5 MWh", kJoule, 1.8e10},
    {L"en-US", eDefault, L"1 GWh", kJoule, 3.6e12},
    {L"en-US", eDefault, L"2 gn", kMeterPerSecondSquared, 2 * 9.80665},
    {L"en-US", eDefault, L"1 g0", kMeterPerSecondSquared, 9.80665},
    {L"en-US", eDefault, L"1 g\u2080", kMeterPerSecondSquared, 9.80665},
    // Pasted characters.
    {L"en-US", eDefault, L"\u22125 m", kMeter, -5.0},
    {L"en-US", eMinusSign, L"-5 m", kMeter, -5.0},
    {L"en-US", eMinusSign, L"\u22125 m", kMeter, -5.0},
    {L"en-US", eDefault, L"5\u00A0m", kMeter, 5.0},
    {L"en-US", eDefault, L"5\u202Fm", kMeter, 5.0},
    {L"en-US", eDefault, L"5\u2009m", kMeter, 5.0},
    {L"en-US", eDefault, L"5\tm", kMeter, 5.0},
    {L"fr-FR", eNarrowGroup, L"12\u202F345,5 m", kMeter, 12345.5},
    {L"fr-FR", eNarrowGroup, L"5\u202Fm", kMeter, 5.0},
    {L"en-US", eDefault, L"\uFF15 \uFF4D", kMeter, 5.0},
    {L"en-US", eDefault, L"\uFF11\uFF12", kInch, 12.0},
    {L"en-US", eDefault, L"1\u00BD in", kInch, 1.5},
    {L"en-US", eDefault, L"5' 3\u00BD\"", kInch, 63.5},
    {L"en-US", eDefault, L"\u00BE", kInch, 0.75},
    {L"en-US", eDefault, L"3\u20444 in", kInch, 0.75},
    {L"en-US", eDefault, L"45\u00BA", kDegree, 45.0},
    {L"en-US", eDefault, L"45\u02DA", kDegree, 45.0},
    // A text that names units of several quantities reads as the one asked for.
    {L"en-US", eDefault, L"68F", kFahrenheit, 68.0},
    {L"en-US", eDefault, L"68F", kCelsius, 20.0},
    {L"de-DE", eDefault, L"20 C", kCelsius, 20.0},
    {L"en-US", eDefault, L"5 C", kCoulomb, 5.0},
    {L"en-US", eDefault, L"5 F", kFarad, 5.0},
    {L"en-US", eDefault, L"10 kt", kKnot, 10.0},
    {L"en-US", eDefault, L"10 kt", kMeterPerSecond, 10 * 1852.0 / 3600},
    {L"fr-FR", eDefault, L"2 kt", kCarat, 2.0},
    // Everyday spellings.
    {L"en-US", eDefault, L"10 Nm", kNewtonMeter, 10.0},
    {L"de-DE", eGerman, L"10 Nm", kNewtonMeter, 10.0},
    {L"en-US", eDefault, L"10 N.m", kNewtonMeter, 10.0},
    {L"en-US", eDefault, L"10 kNm", kNewtonMeter, 1e4},
    {L"en-US", eDefault, L"10 lbf-ft", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 ft-lb", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 ft\u00B7lb", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 lb-ft", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 lb\u00B7ft", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 lbf\u00B7ft", kNewtonMeter, 10 * kPoundForce * kFoot},
    {L"en-US", eDefault, L"10 in-lb", kNewtonMeter, 10 * kPoundForce * 0.0254},
    {L"en-US", eDefault, L"16 ozf\u00B7in", kNewtonMeter, kPoundForce * 0.0254},
    {L"en-US", eDefault, L"10 N\u00B7m", kNewtonMeter, 10.0},
    {L"en-US", eDefault, L"60 rpm", kHertz, 1.0},
    {L"en-US", eDefault, L"60 RPM", kRevolutionPerMinute, 60.0},
    {L"en-US", eDefault, L"60 r/min", kHertz, 1.0},
    {L"de-DE", eDefault, L"60 U/min", kHertz, 1.0},
    {L"fr-FR", eDefault, L"60 tr/min", kHertz, 1.0},
    {L"en-US", eDefault, L"10 kn", kKnot, 10.0},
    {L"en-US", eDefault, L"5 lbm", kKilogram, 5 * kPound},
    {L"en-US", eDefault, L"5 qt", kUsQuart, 5.0},
    {L"en-US", eDefault, L"2 pints", kUsPint, 2.0},
    {L"en-US", eDefault, L"5 therm", kThermUs, 5.0},
    {L"en-US", eDefault, L"62.4 pcf", kPoundPerCubicFoot, 62.4},
    {L"en-US", eDefault, L"36 km/hr", kMeterPerSecond, 10.0},
    {L"en-US", eDefault, L"36 kph", kMeterPerSecond, 10.0},
    {L"en-US", eDefault, L"5 sq ft", kSquareMeter, 5 * kFoot * kFoot},
    {L"en-US", eDefault, L"5 sq in", kSquareMeter, 5 * 0.0254 * 0.0254},
    {L"en-US", eDefault, L"5 sq m", kSquareMeter, 5.0},
    {L"en-US", eDefault, L"2 cu ft", kLiter, 2000 * kFoot * kFoot * kFoot},
    {L"en-US", eDefault, L"2 cu in", kLiter, 2000 * 0.0254 * 0.0254 * 0.0254},
    {L"en-US", eDefault, L"2 cu m", kLiter, 2000.0},
    {L"en-US", eDefault, L"45 deg", kDegree, 45.0},
    {L"en-US", eDefault, L"45 degrees", kDegree, 45.0},
    {L"fr-FR", eDefault, L"45 degr\u00E9s", kDegree, 45.0},
    {L"en-US", eDefault, L"20 degC", kCelsius, 20.0},
    {L"en-US", eDefault, L"68 degF", kFahrenheit, 68.0},
    {L"en-US", eDefault, L"20 deg C", kCelsius, 20.0},
    {L"en-US", eDefault, L"68 deg F", kFahrenheit, 68.0},
    // Names in any letter case; symbols keep theirs.
    {L"en-US", eDefault, L"5 Feet", kFoot_, 5.0},
    {L"en-US", eDefault, L"5 FEET", kFoot_, 5.0},
    {L"en-US", eDefault, L"5 Meters", kMeter, 5.0},
    {L"de-DE", eDefault, L"5 METER", kMeter, 5.0},
};

// Each row becomes a test of its own, numbered by its position, so a row inserted in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Table, TypedInputs, ::testing::ValuesIn(kTyped));

// A row without an expected value: the test checks the error code and that the output is left
// alone.
struct Refused
{
    const wchar_t* locale;
    Numbers numbers;
    const wchar_t* text;
    // Usually a unit that part of the text would fit, as meters for "5 m 3 s", so that a parser
    // stopping early would be caught.
    int unit;
};

// A separate overload, since Refused and Typed are unrelated types; without it GoogleTest would
// print the bytes of the row.
void PrintTo(const Refused& c, std::ostream* os)
{
    *os << QString::fromWCharArray(c.locale).toStdString() << " settings " << c.numbers << " \""
        << QString::fromWCharArray(c.text).toStdString() << "\" unit 0x" << std::hex << c.unit;
}

// A second fixture is needed because the parameter type belongs to the fixture's base class.
class RefusedInputs : public ::testing::TestWithParam<Refused>
{
};

// The code must be exactly eEParseFailed; another error code fails the test as well.
TEST_P(RefusedInputs, AreRefused)
{
    const Refused& c = GetParam();
    const UnitsFormatter formatter = MakeFormatter(c.locale, c.numbers);
    // A start value that none of the rows could give, so that a write to the output on failure
    // shows up.
    double value = -12345.0;
    EXPECT_EQ(eEParseFailed, formatter.Parse(c.text, value, c.unit));
    // Exact comparison is right here, since the value must not have been written at all. The check
    // before it does not stop the test, so both results are reported.
    EXPECT_EQ(-12345.0, value);
}

// Many rows sit close to one that is read, and mark where the rule ends: "1,5 m" is refused here
// but is 1.5 under eGerman, "5 ft 3" is refused while "5'3" is 63 inches, and "2 5 m" lacks the
// slash that makes "2 1/2 kg" a mixed number. When a reading rule is widened, both tables have to
// hold.
const Refused kRefused[] = {
    {L"en-US", eDefault, L"1,5 m", kMeter},
    {L"de-DE", eGerman, L"1.5 m", kMeter},
    {L"en-US", eDefault, L"2 5 m", kMeter},
    // East or west with no north or south: counted from where?
    {L"en-US", eDefault, L"45.5\u00B0E", kDegree},
    {L"en-US", eDefault, L"45\u00B030' W", kDegree},
    {L"en-US", eDefault, L"N 45\u00B030'", kDegree},
    // Sums only of quantities of one dimension, each with its number.
    {L"en-US", eDefault, L"5 m 3 s", kMeter},
    {L"en-US", eDefault, L"5 m + 3 s", kMeter},
    {L"en-US", eDefault, L"5 ft 3", kInch},
    {L"en-US", eDefault, L"5 m +", kMeter},
    {L"en-US", eDefault, L"+ 5 m + 3 ft +", kMeter},
    {L"en-US", eDefault, L"++5 m", kMeter},
    {L"en-US", eDefault, L"5 m + + 3 ft", kMeter},
    // A dash or minus between two quantities is no sum and no difference.
    {L"en-US", eDefault, L"5 m - 3 ft", kMeter},
    {L"en-US", eDefault, L"5 m -3 ft", kMeter},
    {L"en-US", eDefault, L"5 ft \u22123 in", kInch},
    // A product of quantities is read for its own dimension.
    {L"en-US", eDefault, L"3 m \u00D7 4 s", kSquareMeter},
    {L"en-US", eDefault, L"3 m \u00D7 4 m + 2 m", kSquareMeter},
    // Still no power 0 or fraction, and no unit after a number alone.
    {L"en-US", eDefault, L"5 m^0", kMeter},
    {L"en-US", eDefault, L"5 m^1.5", kMeter},
    {L"en-US", eDefault, L"5 mm2 m", kSquareMeter},
    {L"en-US", eDefault, L"5 xyz", kMeter},
    {L"en-US", eDefault, L"5 kxyz", kMeter},
};

// The prefix may repeat the one used for the first table because the fixture name keeps the test
// names apart.
INSTANTIATE_TEST_SUITE_P(Table, RefusedInputs, ::testing::ValuesIn(kRefused));

} // namespace
