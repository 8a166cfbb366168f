// What the degree-minute-second and bearing symbols write reads back, in the
// three locales with their own number separators, at whole degrees, half
// degrees and odd minutes, with and without seconds. The library writes a
// space after the quadrant letter and before the side letter ("N 60° E");
// reading that text back once failed for whole degrees.
#include "NvUnitsFormatter.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>

using namespace norvel::platform::core::units;

namespace {

constexpr int kDegree = 0x8002;
constexpr int kDegreesMinutesSeconds = 0x408002;  // 45°30'15"
constexpr int kBearing = 0x508002;                // N 44°29'45" E
constexpr int kDegreesWithLetterD = 0x608002;     // 45d30'15"

struct LocaleNumbers
{
    const wchar_t* locale;
    const wchar_t* decimal;
    const wchar_t* group;
};

const LocaleNumbers kLocales[] = {
    {L"en-US", L".", L","},
    {L"de-DE", L",", L"."},
    {L"fr-FR", L",", L"\u202F"},
};

// Whole, half, odd-minute and odd-second values, in every quadrant.
const double kValues[] = {0.0,   30.0,  90.0,  -60.0,          300.0,         45.5,
                          -45.5, 120.5, 12.0 + 17.0 / 60, 200.0 + 31.0 / 60, -7.0 - 43.0 / 60,
                          12.0 + 17.0 / 60 + 13.0 / 3600,  -(33.0 + 1.0 / 60 + 59.0 / 3600)};

// Precision 0 writes whole degrees, 2 adds minutes, 4 seconds and 8 a
// decimal part of the seconds; what is read back is the value as written.
struct Shown
{
    int precision;
    double step;  // degrees
};
const Shown kPrecisions[] = {{0, 1.0}, {2, 1.0 / 60}, {4, 1.0 / 3600}, {8, 0.01 / 3600}};

// The bearing shows a direction: a value and the same value plus a turn
// are one bearing.
double Turns(double degrees)
{
    return std::remainder(degrees, 360.0);
}

TEST(AngleRoundTrip, WrittenAnglesAndBearingsReadBack)
{
    for (const LocaleNumbers& l : kLocales) {
        UnitsFormatter formatter(l.locale);
        ASSERT_EQ(eEOk, formatter.SetNumberDecimalSeparator(l.decimal));
        ASSERT_EQ(eEOk, formatter.SetNumberGroupSeparator(l.group));
        for (int symbol : {kDegreesMinutesSeconds, kBearing, kDegreesWithLetterD}) {
            for (const Shown& shown : kPrecisions) {
                const int precision = shown.precision;
                const double tolerance = shown.step / 2 + 1e-9;
                ASSERT_EQ(eEOk, formatter.SetNumberDecimalPrecision(precision));
                for (double value : kValues) {
                    wchar_t text[128] = {0};
                    ASSERT_EQ(eEOk, formatter.Format(value, kDegree, text, 128, symbol));
                    SCOPED_TRACE(testing::Message()
                                 << QString::fromWCharArray(l.locale).toStdString() << " 0x" << std::hex << symbol
                                 << std::dec << " precision " << precision << " value " << value << " text \""
                                 << QString::fromWCharArray(text).toStdString() << '"');
                    double read = 1e300;
                    ASSERT_EQ(eEOk, formatter.Parse(text, read, kDegree));
                    if (symbol == kBearing)
                        EXPECT_NEAR(0.0, Turns(read - value), tolerance);
                    else
                        EXPECT_NEAR(value, read, tolerance);
                }
            }
        }
    }
}

} // namespace
