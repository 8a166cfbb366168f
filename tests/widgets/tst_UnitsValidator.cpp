// UnitsValidator: the states it gives typed text and what fixup writes.
#include "WidgetTestSupport.h"

#include <NvCoreUnitsUI/NvUnitsValidator.h>

using namespace norvel::platform::core::units;
using namespace widgettest;

// Makes the enum known to Qt's meta-type system, through which addColumn in states_data() and
// QFETCH in states() handle it.
Q_DECLARE_METATYPE(QValidator::State)

class UnitsValidatorTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it runs states_data() first, then states() once for each row.
    // followsItsSettings() has no data slot and runs once.
    void states_data();
    void states();
    void fixup_data();
    void fixup();
    void followsItsSettings();
};

void UnitsValidatorTest::states_data()
{
    // Rows must stream their values in this order and with these exact types, which Qt Test checks
    // only at run time; states() fetches them by the same names.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");

    // Readable as a quantity of the unit's dimension.
    QTest::newRow("feet and inches") << kFoot << QStringLiteral("5' 3 1/2\"") << QValidator::Acceptable;
    QTest::newRow("a number in the default unit") << kFoot << QStringLiteral("12") << QValidator::Acceptable;
    QTest::newRow("velocity") << kMetrePerSecond << QStringLiteral("12.5 m/s") << QValidator::Acceptable;
    // On the way to one.
    QTest::newRow("empty") << kFoot << QString() << QValidator::Intermediate;
    QTest::newRow("blank") << kFoot << QStringLiteral("   ") << QValidator::Intermediate;
    QTest::newRow("inside an exponent") << kFoot << QStringLiteral("1e") << QValidator::Intermediate;
    QTest::newRow("the front of a unit") << kFoot << QStringLiteral("12 fe") << QValidator::Intermediate;
    // One character short of the acceptable "12.5 m/s" in the velocity row.
    QTest::newRow("after an operator") << kMetrePerSecond << QStringLiteral("12.5 m/") << QValidator::Intermediate;
    QTest::newRow("inside a fraction") << kFoot << QStringLiteral("5' 3 1/") << QValidator::Intermediate;
    QTest::newRow("an open parenthesis") << kFoot << QStringLiteral("(12") << QValidator::Intermediate;
    QTest::newRow("an unfinished sum") << kFoot << QStringLiteral("5 ft +") << QValidator::Intermediate;
    // A length typed into a velocity field before its "/s".
    QTest::newRow("another dimension, on its way") << kMetrePerSecond << QStringLiteral("12.5 m")
                                                   << QValidator::Intermediate;
    // A mass is readable but is no length. Intermediate rather than Invalid matters to a line
    // edit, which refuses a keystroke that makes its text Invalid.
    QTest::newRow("another dimension") << kFoot << QStringLiteral("12.5 kg") << QValidator::Intermediate;
    // Nothing typed after these makes a quantity.
    QTest::newRow("an unknown word") << kFoot << QStringLiteral("12 xyz") << QValidator::Invalid;
    QTest::newRow("a closing parenthesis alone") << kFoot << QStringLiteral("12)") << QValidator::Invalid;
    QTest::newRow("a unit without a number") << kFoot << QStringLiteral("m") << QValidator::Invalid;
}

void UnitsValidatorTest::states()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    const UnitsValidator validator(unit, UnitsFormatter(L"en-US"));
    // validate takes text and position by reference, so both are variables. The cursor starts at
    // the end and the size is read again afterwards, so a moved cursor or a changed length alone
    // fails the second comparison.
    int position = static_cast<int>(text.size());
    QCOMPARE(validator.validate(text, position), state);
    // validate reads the text; it does not change it.
    QCOMPARE(position, static_cast<int>(text.size()));
}

void UnitsValidatorTest::fixup_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");

    // 5 ft plus 3.5 in is 5 + 3.5 / 12 = 5.2917 ft, written with two decimals.
    QTest::newRow("feet and inches in feet") << kFoot << kFootSymbol << QStringLiteral("5' 3 1/2\"")
                                             << QStringLiteral("5.29 ft");
    // 1 / 0.3048 = 3.2808 ft, rounded to the same two decimals.
    QTest::newRow("metres in feet") << kFoot << kFootSymbol << QStringLiteral("1 m") << QStringLiteral("3.28 ft");
    QTest::newRow("unreadable text stays") << kFoot << kFootSymbol << QStringLiteral("12 xyz")
                                           << QStringLiteral("12 xyz");
}

void UnitsValidatorTest::fixup()
{
    QFETCH(int, unit);
    QFETCH(int, symbol);
    QFETCH(QString, text);
    QFETCH(QString, fixed);
    UnitsValidator validator(unit, UnitsFormatter(L"en-US"));
    validator.setSymbol(symbol);
    validator.fixup(text);
    QCOMPARE(text, fixed);
}

void UnitsValidatorTest::followsItsSettings()
{
    // A setting made through another handle of the formatter applies, and
    // a new unit changes what is acceptable; both tell the editor.
    UnitsFormatter formatter(L"en-US");
    UnitsValidator validator(kFoot, formatter);
    validator.setSymbol(kFootSymbol);
    // Made after setSymbol, so whatever that call emits is not counted.
    QSignalSpy changed(&validator, &QValidator::changed);

    // Set on the test's own formatter after the validator was built: 1 m now gives 3.2808, where
    // fixup_data() expects 3.28.
    formatter.SetNumberDecimalPrecision(4);
    QString text = QStringLiteral("1 m");
    validator.fixup(text);
    QCOMPARE(text, QStringLiteral("3.2808 ft"));

    validator.setUnit(kMetrePerSecond);
    // Covers everything since the spy was made: the precision change, the fixup and setUnit
    // together are expected to yield one signal.
    QCOMPARE(changed.count(), 1);
    text = QStringLiteral("12.5 m/s");
    int position = 0;
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
}

NV_WIDGET_TEST_MAIN(UnitsValidatorTest)
#include "tst_UnitsValidator.moc"
