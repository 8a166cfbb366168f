// UnitsValidator: the states it gives typed text and what fixup writes.
#include "WidgetTestSupport.h"

#include <NvCoreUnitsUI/NvUnitsValidator.h>

using namespace norvel::platform::core::units;
using namespace widgettest;

Q_DECLARE_METATYPE(QValidator::State)

class UnitsValidatorTest : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void fixup_data();
    void fixup();
    void followsItsSettings();
};

void UnitsValidatorTest::states_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");

    QTest::newRow("feet and inches") << kFoot << QStringLiteral("5' 3 1/2\"") << QValidator::Acceptable;
    QTest::newRow("a number in the default unit") << kFoot << QStringLiteral("12") << QValidator::Acceptable;
    QTest::newRow("velocity") << kMetrePerSecond << QStringLiteral("12.5 m/s") << QValidator::Acceptable;
    QTest::newRow("empty") << kFoot << QString() << QValidator::Intermediate;
    QTest::newRow("blank") << kFoot << QStringLiteral("   ") << QValidator::Intermediate;
    QTest::newRow("velocity after the operator") << kMetrePerSecond << QStringLiteral("12.5 m/") << QValidator::Intermediate;
}

void UnitsValidatorTest::states()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    const UnitsValidator validator(unit, UnitsFormatter(L"en-US"));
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

    QTest::newRow("feet and inches in feet") << kFoot << kFootSymbol << QStringLiteral("5' 3 1/2\"")
                                             << QStringLiteral("5.29 ft");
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
    QSignalSpy changed(&validator, &QValidator::changed);

    formatter.SetNumberDecimalPrecision(4);
    QString text = QStringLiteral("1 m");
    validator.fixup(text);
    QCOMPARE(text, QStringLiteral("3.2808 ft"));

    validator.setUnit(kMetrePerSecond);
    QCOMPARE(changed.count(), 1);
    text = QStringLiteral("12.5 m/s");
    int position = 0;
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
}

NV_WIDGET_TEST_MAIN(UnitsValidatorTest)
#include "tst_UnitsValidator.moc"
