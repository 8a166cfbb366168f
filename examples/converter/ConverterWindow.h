// The converter example's window: a quantity typed in one unit, shown in
// every unit of its group, in the language and number conventions of a
// chosen locale.
#pragma once

#include <NvCoreUnitsUI/NvUnitsFormatter.h>

#include <QStringList>
#include <QWidget>

class QComboBox;
class QTableWidget;

namespace norvel {
namespace platform {
namespace core {
namespace units {
class UnitsLineEdit;
}
}
}
}

class ConverterWindow : public QWidget {
    Q_OBJECT
public:
    // locales: the locale names the chooser offers, the first one shown first.
    explicit ConverterWindow(const QStringList& locales, QWidget* parent = nullptr);
    ~ConverterWindow() override;

    norvel::platform::core::units::UnitsLineEdit* valueField() const { return m_value; }
    QComboBox* localeChooser() const { return m_locale; }
    QComboBox* groupChooser() const { return m_group; }
    QComboBox* unitChooser() const { return m_unit; }
    QTableWidget* conversions() const { return m_table; }

    // Chooses the group and the unit by id, as the user would.
    void chooseUnit(int group, int unit);

private:
    void applyLocale();
    void fillGroups();
    void fillUnits();
    void unitChosen();
    void fillConversions();
    QString displayName(int id) const;

    norvel::platform::core::units::UnitsFormatter m_formatter;
    norvel::platform::core::units::UnitsLineEdit* m_value;
    QComboBox* m_locale;
    QComboBox* m_group;
    QComboBox* m_unit;
    QTableWidget* m_table;
};
