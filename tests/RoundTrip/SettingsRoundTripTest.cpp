// Whatever the number settings, the parser reads what the formatter writes:
// the plain symbols of the catalogue round-trip under changed separators,
// signs, digits and numeric formats.
#include "NvCoreUnits.h"
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// A sample across groups: metre, foot, kilogram, second, degree, degree
// Celsius (an offset scale), metre per second squared, newton metre, kelvin,
// a dimensionless ratio.
const int kSymbols[] = {0x202001, 0x202017, 0x205001, 0x22C001, 0x308002, 0x12A002,
                        0x230001, 0x213014, 0x22A001, 0x201001};
// The values bring in zero, both signs, a small fraction and numbers long enough to be grouped, so
// separators, signs and digits all get used.
const double kValues[] = {0.0, 1.0, -2.5, 1234.5678, 0.001, -98765.4321};

// One case of the test: apply runs once on a fresh formatter, after the precision is set to 4.
struct Settings
{
    const char* name;
    std::function<void(UnitsFormatter&)> apply;
    bool relative;  // exponential: the precision counts mantissa digits
};

// Used only for failure messages. Each character from 0x80 up becomes '?', so a text in native
// digits prints as question marks.
std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(SettingsRoundTrip, ParserReadsWhatTheFormatterWrites)
{
    const Settings settings[] = {
        {"defaults", [](UnitsFormatter&) {}, false},
        {"decimal comma, group dot",
         [](UnitsFormatter& f) {
             f.SetNumberDecimalSeparator(L",");
             f.SetNumberGroupSeparator(L".");
         },
         false},
        {"multi-character separators and signs",
         [](UnitsFormatter& f) {
             // Strings of two characters check that the parser matches a whole separator or sign,
             // not just its first character.
             f.SetNumberDecimalSeparator(L"<>");
             f.SetNumberGroupSeparator(L"__");
             f.SetNegativeSign(L"\u2212\u2212");
             f.SetPositiveSign(L"+");
         },
         false},
        {"groups of two then four",
         [](UnitsFormatter& f) {
             // The second argument is the number of entries in sizes and must change with the
             // array.
             const int sizes[] = {4, 2};
             f.SetNumberGroupSizes(sizes, 2);
         },
         false},
        {"native digits",
         [](UnitsFormatter& f) {
             // Ten digits in order of value, zero first.
             f.SetNativeDigits(L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669");
         },
         false},
        {"fixed point", [](UnitsFormatter& f) { f.SetNumericFormat(eNFFixedPoint); }, false},
        {"exponential", [](UnitsFormatter& f) { f.SetNumericFormat(eNFExponential); }, true},
        {"exponential, lower case, signed exponent",
         [](UnitsFormatter& f) {
             f.SetNumericFormat(eNFExponentialLower);
             f.SetPositiveSign(L"+");
             f.SetIncludePositiveSignInExponent(true);
         },
         true},
    };

    for (const Settings& s : settings) {
        SCOPED_TRACE(s.name);
        // A new formatter for each case keeps one case's settings out of the next.
        UnitsFormatter formatter(L"en-US");
        ASSERT_EQ(formatter.SetNumberDecimalPrecision(4), eEOk);
        s.apply(formatter);
        for (int id : kSymbols) {
            // The low 20 bits name the unit and the bits above them the symbol variant: 0x202017
            // gives unit 0x2017.
            const int unit = id & 0xFFFFF;
            for (double value : kValues) {
                wchar_t text[128] = {0};
                double displayed = 0;
                ASSERT_EQ(formatter.Format(value, unit, text, 128, id, &displayed), eEOk)
                    << std::hex << id << " " << value;
                // A failed read that left this 0 would still pass the comparison for 0.0, so the
                // error code is checked as well.
                double parsed = 0;
                const ErrorCode read = formatter.Parse(text, parsed, unit);
                // Half a unit of the last digit shown. An exponential text of 1234.5678 with four
                // mantissa decimals stands for 1234.6, off by 0.0322, within 0.5e-4 * 1234.5678,
                // about 0.0617.
                const double step = 0.5e-4 * (s.relative ? std::max(1.0, std::fabs(displayed)) : 1.0);
                EXPECT_EQ(read, eEOk) << Narrow(text) << " 0x" << std::hex << id;
                // The two small terms absorb floating-point error when rounding falls on an exact
                // half or the value is large.
                EXPECT_NEAR(parsed, displayed, step * (1 + 1e-9) + 1e-12 * std::fabs(displayed))
                    << Narrow(text) << " 0x" << std::hex << id;
            }
        }
    }
}

} // namespace
