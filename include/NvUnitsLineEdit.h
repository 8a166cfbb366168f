// UnitsLineEdit: a QLineEdit that holds a quantity, shows it formatted and
// reads what the user types back into it. Part of the Qt Widgets module.
#pragma once

#include "NvUnitsFormatter.h"
#include "NvUnitsWidgetsExport.h"

#include <QLineEdit>

namespace norvel {
namespace platform {
namespace core {
namespace units {

class UnitsValidator;

/// An input field for a quantity.
///
/// The field holds a value expressed in a unit and shows it written with a
/// symbol by a formatter. While the user types, a UnitsValidator refuses
/// what can no longer become a quantity of the unit's dimension. On Return
/// and when the field loses focus the text is read: a readable text becomes
/// the value (valueChanged() is emitted when it differs) and is shown
/// formatted again; a text that cannot be read stays as typed, the field is
/// marked, its tool tip says why and where, and the offending part is
/// selected. Editing the text clears the mark.
class NVCOREUNITSWIDGETS_EXPORT UnitsLineEdit : public QLineEdit {
    Q_OBJECT
    /// The value in unit(), the property a QDataWidgetMapper or a form binds to.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    /// A field for a value of 0 in the unit, shown with symbol (0: the
    /// unit's default symbol) by the formatter.
    explicit UnitsLineEdit(int unit, int symbol = 0, const UnitsFormatter& formatter = UnitsFormatter(),
                           QWidget* parent = nullptr);
    /// Destroys the field and its validator.
    ~UnitsLineEdit() override;

    /// The value, in unit().
    double value() const;
    /// The unit the value is expressed in.
    int unit() const;
    /// The symbol the value is shown with (0: the unit's default symbol).
    int symbol() const;
    /// The formatter that writes and reads the field.
    UnitsFormatter formatter() const;
    /// The validator the field types with.
    const UnitsValidator* unitsValidator() const;

    /// Whether the last reading failed and the field is marked.
    bool hasReadFailure() const;
    /// Why the last reading failed, with where; empty when it did not.
    QString readFailureText() const;

    /// Expresses the value in another unit of the same dimension (its
    /// quantity stays, valueChanged() reports the new number) or, for a
    /// unit of another dimension, keeps the number; shows it with symbol.
    void setUnit(int unit, int symbol = 0);
    /// Shows the value with another symbol.
    void setSymbol(int symbol);
    /// Replaces the formatter (another locale or other number settings)
    /// and shows the value with it.
    void setFormatter(const UnitsFormatter& formatter);

public slots:
    /// Sets the value, shows it formatted and clears any mark.
    void setValue(double value);
    /// Shows the value formatted again: after a setting was changed through
    /// another handle of the field's formatter.
    void refresh();
    /// Reads the text now, as Return does. True when it was read.
    bool commit();

signals:
    /// The value changed, by a reading of the text or through setValue().
    void valueChanged(double value);

protected:
    /// Reads the text on Return and Enter before the line edit handles the key.
    void keyPressEvent(QKeyEvent* event) override;
    /// Reads the text when the field loses focus.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();
    void mark(const QString& text, int position, int length);
    void clearMark();

    double m_value = 0.0;
    int m_unit;
    int m_symbol;
    UnitsFormatter m_formatter;
    UnitsValidator* m_validator;
    QString m_failure;
    QPalette m_unmarkedPalette;
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
