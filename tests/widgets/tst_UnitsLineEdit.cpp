// UnitsLineEdit typed into as a user does: the value it keeps, the text it
// shows again, the mark of a text it cannot read, and a change of locale.
#include "WidgetTestSupport.h"

#include <NvCoreUnitsUI/NvUnitsLineEdit.h>
#include <NvCoreUnitsUI/NvUnitsValidator.h>

using namespace norvel::platform::core::units;
using namespace widgettest;

// Types into a UnitsLineEdit key by key and checks both stages of reading: the validator decides
// whether a keystroke lands, and Return or a loss of focus turns the text into a value. A text
// that reads is converted to the field's unit, reported and shown again formatted; one that does
// not read leaves value and text alone and sets the failure mark. The remaining tests change the
// formatter or the unit under an existing value. Each test, and each data row, starts with a new
// field.
class UnitsLineEditTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsValueFormatted();
    void typedTextBecomesTheValue_data();
    void typedTextBecomesTheValue();
    void focusOutReadsLikeReturn();
    void unreadableTextIsKeptAndMarked_data();
    void unreadableTextIsKeptAndMarked();
    void invalidKeystrokeIsRefused();
    void editingClearsTheMark();
    void newFormatterReformats();
    void newUnitKeepsTheQuantity();

private:
    // A shown, focused field, as a user types into it.
    static void typeInto(UnitsLineEdit& field, const QString& text);
};

// Selecting everything makes the first key replace the present text, so a second call on the same
// field starts afresh. Sending single keys puts each intermediate text before the validator.
void UnitsLineEditTest::typeInto(UnitsLineEdit& field, const QString& text)
{
    field.show();
    field.activateWindow();
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
}

void UnitsLineEditTest::showsItsValueFormatted()
{
    UnitsLineEdit field(kFoot, kFootSymbol, UnitsFormatter(L"en-US"));
    QSignalSpy changed(&field, &UnitsLineEdit::valueChanged);
    field.setValue(5.25);
    QCOMPARE(field.text(), QStringLiteral("5.25 ft"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 5.25);
    // Setting the value it already has must not emit the signal again.
    field.setValue(5.25);
    QCOMPARE(changed.count(), 1);
}

// Qt Test runs typedTextBecomesTheValue once for each row here; the column names and types must
// match its QFETCH lines.
void UnitsLineEditTest::typedTextBecomesTheValue_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // 3.5 in is 3.5 / 12 = 0.2917 ft, so the value is 5.2917 and the text rounds to 5.29.
    QTest::newRow("feet and inches") << kFoot << kFootSymbol << QStringLiteral("5' 3 1/2\"") << (5.0 + 3.5 / 12.0)
                                     << QStringLiteral("5.29 ft");
    QTest::newRow("velocity") << kMetrePerSecond << kMetrePerSecondSymbol << QStringLiteral("12.5 m/s") << 12.5
                              << QStringLiteral("12.50 m/s");
    // The metre is converted to the field's unit: 3 / 0.3048 = 9.8425 ft.
    QTest::newRow("another unit of the dimension") << kFoot << kFootSymbol << QStringLiteral("3 m")
                                                   << (3.0 / 0.3048) << QStringLiteral("9.84 ft");
}

void UnitsLineEditTest::typedTextBecomesTheValue()
{
    QFETCH(int, unit);
    QFETCH(int, symbol);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    UnitsLineEdit field(unit, symbol, UnitsFormatter(L"en-US"));
    QSignalSpy changed(&field, &UnitsLineEdit::valueChanged);
    typeInto(field, typed);
    // Every keystroke was let through: the text can become a quantity at each step.
    QCOMPARE(field.text(), typed);
    QVERIFY(field.hasAcceptableInput());

    QTest::keyClick(&field, Qt::Key_Return);
    // The tolerance is relative, 1e-9 of the expected value, because conversion may round in the
    // last digits.
    QVERIFY(qAbs(field.value() - value) < 1e-9 * qAbs(value));
    QCOMPARE(field.text(), shown);
    QVERIFY(!field.hasReadFailure());
    // One signal for the whole entry: typing alone reports nothing, only the commit does.
    QCOMPARE(changed.count(), 1);
}

void UnitsLineEditTest::focusOutReadsLikeReturn()
{
    QWidget window;
    auto* field = new UnitsLineEdit(kFoot, kFootSymbol, UnitsFormatter(L"en-US"), &window);
    // A second widget is needed to take the focus away from the field. Both belong to the window,
    // which deletes them.
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2 m"));
    // No Return is sent, so the loss of focus alone has to commit: 2 / 0.3048 = 6.5617 ft.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), QStringLiteral("6.56 ft"));
    QVERIFY(qAbs(field->value() - 2.0 / 0.3048) < 1e-9);
}

void UnitsLineEditTest::unreadableTextIsKeptAndMarked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("selected");

    // Positions count from 1: in "12.5 k" the k is character 6, and it is also what gets selected.
    QTest::newRow("half-typed unit") << QStringLiteral("12.5 k") << QStringLiteral("complete (at character 6)")
                                     << QStringLiteral("k");
    QTest::newRow("after an operator") << QStringLiteral("12.5 m/") << QStringLiteral("complete (at character 7)")
                                       << QStringLiteral("/");
    // This text is complete but measures a mass, so no single character is at fault and the whole
    // text is selected.
    QTest::newRow("wrong dimension") << QStringLiteral("12.5 kg") << QStringLiteral("Reads as Mass, not as Length")
                                     << QStringLiteral("12.5 kg");
}

void UnitsLineEditTest::unreadableTextIsKeptAndMarked()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, selected);

    UnitsLineEdit field(kFoot, kFootSymbol, UnitsFormatter(L"en-US"));
    field.setValue(1.0);
    // The spy is attached after setValue, so it would count only signals caused by the typing and
    // the failed commit.
    QSignalSpy changed(&field, &UnitsLineEdit::valueChanged);
    typeInto(field, typed);
    QCOMPARE(field.text(), typed);
    QVERIFY(!field.hasAcceptableInput());

    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(field.text(), typed);
    // The value from before the typing stays, although the text on show no longer matches it.
    QCOMPARE(field.value(), 1.0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(field.hasReadFailure());
    QCOMPARE(field.toolTip(), field.readFailureText());
    QVERIFY2(field.toolTip().contains(reason), qPrintable(field.toolTip()));
    QCOMPARE(field.property("unitsReadFailed").toBool(), true);
    QCOMPARE(field.selectedText(), selected);
}

void UnitsLineEditTest::invalidKeystrokeIsRefused()
{
    // The keystroke that makes the text unreadable for good does not land.
    UnitsLineEdit field(kFoot, kFootSymbol, UnitsFormatter(L"en-US"));
    // No further typing can make sense of the closing bracket, so it is dropped and "12" remains.
    typeInto(field, QStringLiteral("12)"));
    QCOMPARE(field.text(), QStringLiteral("12"));
    // "fe" names no unit yet but can still grow into "feet", so these keys are let through.
    typeInto(field, QStringLiteral("5 fe"));
    QCOMPARE(field.text(), QStringLiteral("5 fe"));
    QTest::keyClicks(&field, QStringLiteral("et"));
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(field.value(), 5.0);
}

void UnitsLineEditTest::editingClearsTheMark()
{
    UnitsLineEdit field(kFoot, kFootSymbol, UnitsFormatter(L"en-US"));
    // Taken before the failure, so that the end of the test can prove the very same colour
    // returns.
    const QColor unmarked = field.palette().color(QPalette::Base);
    typeInto(field, QStringLiteral("12.5 m/"));
    QTest::keyClick(&field, Qt::Key_Return);
    QVERIFY(field.hasReadFailure());
    QVERIFY(field.palette().color(QPalette::Base) != unmarked);

    // End drops the selection left by the failed read, so Backspace removes just the slash and
    // leaves "12.5 m".
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QVERIFY(!field.hasReadFailure());
    QVERIFY(field.toolTip().isEmpty());
    QCOMPARE(field.palette().color(QPalette::Base), unmarked);
    QTest::keyClick(&field, Qt::Key_Return);
    // 12.5 / 0.3048 = 41.0105 ft.
    QCOMPARE(field.text(), QStringLiteral("41.01 ft"));
}

void UnitsLineEditTest::newFormatterReformats()
{
    UnitsFormatter english(L"en-US");
    UnitsLineEdit field(kMetre, kMetreSymbol, english);
    field.setValue(1234.5);
    QCOMPARE(field.text(), QStringLiteral("1,234.50 m"));

    // A setting changed through the host's handle shows after refresh.
    english.SetNumberDecimalPrecision(1);
    field.refresh();
    QCOMPARE(field.text(), QStringLiteral("1,234.5 m"));

    UnitsFormatter german(L"de-DE");
    QCOMPARE(german.ApplyNumberConventions(nullptr), eEOk);
    // The German formatter is a separate one, so the precision of 1 set on the English one does
    // not carry over and two decimals show again.
    field.setFormatter(german);
    QCOMPARE(field.text(), QStringLiteral("1.234,50 m"));
    QCOMPARE(field.value(), 1234.5);

    // Typed text is read in the field's locale too.
    typeInto(field, QStringLiteral("2,5 m"));
    QTest::keyClick(&field, Qt::Key_Return);
    // The comma is taken as the decimal separator, giving 2.5.
    QCOMPARE(field.value(), 2.5);
    QCOMPARE(field.text(), QStringLiteral("2,50 m"));
}

void UnitsLineEditTest::newUnitKeepsTheQuantity()
{
    UnitsLineEdit field(kMetre, kMetreSymbol, UnitsFormatter(L"en-US"));
    field.setValue(3.048);
    QSignalSpy changed(&field, &UnitsLineEdit::valueChanged);
    // Both units are lengths, so the number is converted: 3.048 / 0.3048 = 10. The value changes
    // with it, hence the one signal.
    field.setUnit(kFoot, kFootSymbol);
    QVERIFY(qAbs(field.value() - 10.0) < 1e-12);
    QCOMPARE(field.text(), QStringLiteral("10.00 ft"));
    QCOMPARE(changed.count(), 1);
    // Another dimension: the number stays, now in the new unit.
    field.setUnit(kMetrePerSecond, kMetrePerSecondSymbol);
    QVERIFY(qAbs(field.value() - 10.0) < 1e-12);
    // The validator has to follow the unit, or it would go on judging typed text as a length.
    QCOMPARE(field.unitsValidator()->unit(), kMetrePerSecond);
}

NV_WIDGET_TEST_MAIN(UnitsLineEditTest)
#include "tst_UnitsLineEdit.moc"
