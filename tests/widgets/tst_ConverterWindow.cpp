// The converter example's window, used as a user would, and pictured into
// the build folder (widgets-pictures/converter-*.png) for a look.
#include "WidgetTestSupport.h"

#include "ConverterWindow.h"

#include <NvCoreUnitsUI/NvUnitsLineEdit.h>

#include <QComboBox>
#include <QDir>
#include <QTableWidget>

using namespace norvel::platform::core::units;
using namespace widgettest;

// Drives the converter window through its own controls: a unit is chosen, a value is typed or set,
// and the results are read back from the table and the choosers. Each test builds its own window,
// so no state passes between them, and saves a picture of it once its main checks have held.
class ConverterWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheValueInEveryUnitOfTheGroup();
    void switchesLocale();

private:
    static QString rowText(const QTableWidget& table, const QString& unitName);
    static void picture(QWidget& window, const QString& name);
};

// Column 0 holds the unit's name and column 1 its formatted value. A missing row or cell gives an
// empty string, which then fails the caller's comparison.
QString ConverterWindowTest::rowText(const QTableWidget& table, const QString& unitName)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0) && table.item(row, 0)->text() == unitName)
            return table.item(row, 1) ? table.item(row, 1)->text() : QString();
    }
    return QString();
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// goes on.
void ConverterWindowTest::picture(QWidget& window, const QString& name)
{
    QVERIFY(QDir().mkpath(QStringLiteral(NVUNITS_PICTURES_DIR)));
    const QString path = QStringLiteral(NVUNITS_PICTURES_DIR "/") + name;
    const QPixmap pixmap = window.grab();
    QVERIFY(!pixmap.isNull());
    QVERIFY2(pixmap.save(path, "PNG"), qPrintable(path));
}

void ConverterWindowTest::listsTheValueInEveryUnitOfTheGroup()
{
    ConverterWindow window(QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.chooseUnit(kLengthGroup, kFoot);
    QCOMPARE(window.valueField()->unit(), kFoot);

    UnitsLineEdit* field = window.valueField();
    field->setFocus();
    field->selectAll();
    // With the old text selected, the first key replaces it; Return then commits the quantity.
    QTest::keyClicks(field, QStringLiteral("5' 3 1/2\""));
    QTest::keyClick(field, Qt::Key_Return);

    QTableWidget* table = window.conversions();
    QVERIFY(table->rowCount() > 10);
    // 5 ft 3 1/2 in is 5 * 12 + 3.5 = 63.5 in, and 63.5 * 0.0254 = 1.6129 m, shown as 1.61.
    QCOMPARE(rowText(*table, QStringLiteral("inch")), QStringLiteral("63.50 in"));
    QCOMPARE(rowText(*table, QStringLiteral("meter")), QStringLiteral("1.61 m"));
    picture(window, QStringLiteral("converter-en-US.png"));
}

void ConverterWindowTest::switchesLocale()
{
    ConverterWindow window(QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.chooseUnit(kVelocityGroup, kMetrePerSecond);
    window.valueField()->setValue(12.5);

    window.localeChooser()->setCurrentIndex(window.localeChooser()->findText(QStringLiteral("de-DE")));
    // The quantity and the unit stay; names and numbers follow the locale.
    QCOMPARE(window.valueField()->unit(), kMetrePerSecond);
    QCOMPARE(window.valueField()->value(), 12.5);
    QCOMPARE(window.valueField()->text(), QStringLiteral("12,50 m/s"));
    QCOMPARE(window.groupChooser()->currentData().toInt(), kVelocityGroup);
    // Only a difference from the English name is asked for, so the test does not depend on the
    // wording of the translation.
    QVERIFY(window.groupChooser()->currentText() != QStringLiteral("Velocity"));
    picture(window, QStringLiteral("converter-de-DE.png"));

    // Going back to en-US shows that the switch can be undone without losing the value.
    window.localeChooser()->setCurrentIndex(window.localeChooser()->findText(QStringLiteral("en-US")));
    QCOMPARE(window.valueField()->text(), QStringLiteral("12.50 m/s"));
    QCOMPARE(window.groupChooser()->currentText(), QStringLiteral("Velocity"));
}

NV_WIDGET_TEST_MAIN(ConverterWindowTest)
#include "tst_ConverterWindow.moc"
