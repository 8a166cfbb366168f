// The QString and QStringView calls of UnitsFormatter: each answers as the
// buffer call it wraps, with no buffer for the host to size, and a view is
// read as exactly the text it shows.
#include "NvUnitIds.h"
#include "NvUnitsFormatter.h"

#include <QString>
#include <QStringView>

#include <gtest/gtest.h>

#include <cmath>

using namespace norvel::platform::core::units;
namespace Length = UnitIds::Length;

namespace {

TEST(QtConveniences, ToStringWritesWhatFormatWrites)
{
    UnitsFormatter f(L"en-US");
    ErrorCode result = eEFailed;
    double displayed = 0;
    EXPECT_EQ(f.toString(30.5, Length::Unit::Inch, Length::Symbol::Inch_FootPrimeInchDoublePrime_Fraction,
                         &displayed, &result),
              QStringLiteral("2'6 1/2\""));
    EXPECT_EQ(result, eEOk);
    EXPECT_EQ(displayed, 30.5);
    EXPECT_EQ(f.toString(12.5, Length::Unit::Meter, Length::Symbol::m), QStringLiteral("12.50 m"));
    EXPECT_EQ(f.toString(12.5, Length::Unit::Meter), QStringLiteral("12.50 meter")); // the default: its name
}

TEST(QtConveniences, ToStringGrowsPastAnyFirstBuffer)
{
    // 1e300 in fixed point with 99 decimals: about 500 characters, far more
    // than a first guess at a buffer holds.
    UnitsFormatter f(L"en-US");
    ASSERT_EQ(f.SetNumberDecimalPrecision(99), eEOk);
    const QString text = f.toString(1e300, Length::Unit::Meter, Length::Symbol::m);
    ASSERT_GT(text.size(), 400);
    EXPECT_TRUE(text.startsWith(QStringLiteral("1,000,000,"))) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" m")));
}

TEST(QtConveniences, ToStringFailureIsAnEmptyStringWithFormatsCode)
{
    UnitsFormatter f(L"en-US");
    ErrorCode result = eEOk;
    EXPECT_TRUE(f.toString(1.0, 0x2FFF, 0, nullptr, &result).isEmpty()); // no such unit
    EXPECT_EQ(result, eEFailed);
    EXPECT_TRUE(f.toString(1.0, Length::Unit::Meter, UnitIds::Mass::Symbol::kg, nullptr, &result).isEmpty());
    EXPECT_EQ(result, eEFailed);
}

TEST(QtConveniences, ParseReadsExactlyTheView)
{
    UnitsFormatter f(L"en-US");
    const QString line = QStringLiteral("5 ft; 7 in");
    struct Case {
        QStringView text;
        ErrorCode code;
        double meters;
    };
    const Case cases[] = {
        {QStringView(line).left(4), eEOk, 5 * 0.3048},    // a view that is not zero-terminated
        {QStringView(line).mid(6), eEOk, 7 * 0.0254},
        {QStringView(line), eEParseFailed, 0},
        {QStringView(), eEParseFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        double value = -1;
        EXPECT_EQ(f.parse(c.text, value, Length::Unit::Meter), c.code);
        if (c.code == eEOk)
            EXPECT_NEAR(value, c.meters, 1e-12);
        else
            EXPECT_EQ(value, -1); // untouched, as Parse leaves it
    }
}

TEST(QtConveniences, ParseRefusesATextWithANul)
{
    // A buffer call would stop at the NUL and read "5 m" as if it were all.
    UnitsFormatter f(L"en-US");
    const QChar withNul[] = {u'5', u' ', u'm', QChar(0), u'x'};
    double value = -1;
    EXPECT_EQ(f.parse(QStringView(withNul, 5), value, Length::Unit::Meter), eEParseFailed);
    EXPECT_EQ(value, -1);
}

TEST(QtConveniences, ParseOfAUtf16Literal)
{
    UnitsFormatter f(L"en-US");
    double value = 0;
    EXPECT_EQ(f.parse(u"12.5 m/s\u00B2", value, UnitIds::Acceleration::Unit::MeterPerSecondSquared), eEOk);
    EXPECT_DOUBLE_EQ(value, 12.5);
    const char16_t* none = nullptr;
    EXPECT_EQ(f.parse(none, value, Length::Unit::Meter), eEParseFailed);
    EXPECT_EQ(f.parse(QString(QStringLiteral("3 ft")), value, Length::Unit::Foot), eEOk); // a QString converts
    EXPECT_DOUBLE_EQ(value, 3);
}

TEST(QtConveniences, DisplayNamesInTheFormattersLocale)
{
    UnitsFormatter english(L"en-US");
    UnitsFormatter german(L"de-DE");
    struct Case {
        const UnitsFormatter& formatter;
        int id;
        QString name;
    };
    const Case cases[] = {
        {english, Length::Group, QStringLiteral("Length")},
        {german, Length::Group, QStringLiteral("L\u00E4nge")},
        {english, UnitIds::Acceleration::Unit::MeterPerSecondSquared, QStringLiteral("meter per second squared")},
        {english, UnitIds::Acceleration::Symbol::mPers2, QStringLiteral("m/s\u00B2")},
        {english, 0x2FFF, QString()},     // no such unit type
        {english, 0x7F2001, QString()},   // no such symbol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.formatter.displayName(c.id), c.name);
    }
    EXPECT_EQ(english.numberFormatDisplayName(eNFFixedPoint), QStringLiteral("Fixed Point"));
    // 7 is the one value past the named formats that the enumeration can hold;
    // anything larger would already be undefined in the caller.
    EXPECT_TRUE(english.numberFormatDisplayName(NumberFormat(7)).isEmpty());
}

} // namespace
