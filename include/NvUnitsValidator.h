// UnitsValidator: a QValidator that accepts the texts a formatter reads as a
// quantity of one unit's dimension, for a QLineEdit or any editor that takes
// a validator. Part of the Qt Widgets module.
#pragma once

#include "NvUnitsFormatter.h"
#include "NvUnitsWidgetsExport.h"

#include <QValidator>

namespace norvel {
namespace platform {
namespace core {
namespace units {

/// Validates typed text as a quantity of a unit's dimension, read by a
/// formatter.
///
/// validate() answers Acceptable when the formatter reads the text as a
/// quantity of the unit's dimension, Intermediate while the text can still
/// become one (empty, the beginning of a number or of a unit, an open
/// parenthesis, a trailing operator, and a quantity of another dimension,
/// which may be on its way to this one: "12.5 m" before "12.5 m/s") and
/// Invalid otherwise (an unknown word, a number that cannot be read, a
/// closing parenthesis without its partner), so that the editor refuses
/// the keystroke that made it. fixup()
/// rewrites a readable text as the formatter writes it. The validator reads
/// nothing itself: the formatter's Parse decides.
class NVCOREUNITSWIDGETS_EXPORT UnitsValidator : public QValidator {
    Q_OBJECT
public:
    /// A validator for quantities of the unit's dimension, read with the
    /// formatter (a handle: later settings made through any copy apply).
    explicit UnitsValidator(int unit, const UnitsFormatter& formatter = UnitsFormatter(),
                            QObject* parent = nullptr);
    /// Releases the validator's formatter handle.
    ~UnitsValidator() override;

    /// The unit whose dimension the text must have.
    int unit() const;
    /// Sets the unit and emits changed().
    void setUnit(int unit);
    /// The symbol fixup() writes with; 0 (the default) for the unit's default symbol.
    int symbol() const;
    /// Sets the symbol fixup() writes with and emits changed().
    void setSymbol(int symbol);
    /// The formatter that reads and writes the text.
    UnitsFormatter formatter() const;
    /// Replaces the formatter (for example one of another locale) and emits changed().
    void setFormatter(const UnitsFormatter& formatter);

    /// Acceptable, Intermediate or Invalid as described for the class; pos is left as it is.
    State validate(QString& input, int& pos) const override;
    /// Rewrites a readable input as the formatter writes it; leaves any other input as it is.
    void fixup(QString& input) const override;

private:
    int m_unit;
    int m_symbol = 0;
    UnitsFormatter m_formatter;
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
