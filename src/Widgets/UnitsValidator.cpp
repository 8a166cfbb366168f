// UnitsValidator: the validator's states are the formatter's reading of the
// text, in the terms of QValidator.
#include "NvUnitsValidator.h"

#include "Widgets/FieldReading.h"

namespace norvel::platform::core::units {

// Takes no symbol: UnitsLineEdit calls setSymbol() right after construction, before it installs
// the validator.
UnitsValidator::UnitsValidator(int unit, const UnitsFormatter& formatter, QObject* parent)
    : QValidator(parent), m_unit(unit), m_formatter(formatter)
{
}

UnitsValidator::~UnitsValidator() = default;

int UnitsValidator::unit() const
{
    return m_unit;
}

void UnitsValidator::setUnit(int unit)
{
    m_unit = unit;
    emit changed();
}

int UnitsValidator::symbol() const
{
    return m_symbol;
}

void UnitsValidator::setSymbol(int symbol)
{
    m_symbol = symbol;
    // The symbol plays no part in validate(); it only decides how fixup() rewrites a text.
    emit changed();
}

UnitsFormatter UnitsValidator::formatter() const
{
    return m_formatter;
}

void UnitsValidator::setFormatter(const UnitsFormatter& formatter)
{
    m_formatter = formatter;
    emit changed();
}

// Leaves the text and the cursor alone and maps the three outcomes one to one, so a wrong
// dimension, which is read as Incomplete, stays Intermediate and can be typed on.
QValidator::State UnitsValidator::validate(QString& input, int& /*pos*/) const
{
    switch (ReadFieldText(m_formatter, input, m_unit).outcome) {
    case FieldReading::Read:
        return Acceptable;
    case FieldReading::Incomplete:
        return Intermediate;
    case FieldReading::Failed:
        break;
    }
    return Invalid;
}

// Rewrites only a text that can be read; any other stays as typed.
void UnitsValidator::fixup(QString& input) const
{
    const FieldReading reading = ReadFieldText(m_formatter, input, m_unit);
    if (reading.outcome != FieldReading::Read)
        return;
    const QString written = FormatFieldValue(m_formatter, reading.value, m_unit, m_symbol);
    // An empty result means the formatter could not write the value, so the typed text is kept
    // rather than wiped.
    if (!written.isEmpty())
        input = written;
}

} // namespace norvel::platform::core::units
