// UnitsLineEdit: keeps the field's value and its text in step, reading the
// text on Return and on focus-out and marking a text it cannot read.
#include "NvUnitsLineEdit.h"

#include "NvCoreUnits.h"
#include "NvUnitsValidator.h"
#include "Widgets/FieldReading.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace norvel::platform::core::units {

namespace {

// The dynamic property a style sheet can select a marked field by, as in
// UnitsLineEdit[unitsReadFailed="true"] { ... }.
constexpr const char* kMarkProperty = "unitsReadFailed";

} // namespace

UnitsLineEdit::UnitsLineEdit(int unit, int symbol, const UnitsFormatter& formatter, QWidget* parent)
    : QLineEdit(parent),
      m_unit(unit),
      m_symbol(symbol),
      m_formatter(formatter),
      m_validator(new UnitsValidator(unit, formatter, this))
{
    m_validator->setSymbol(symbol);
    setValidator(m_validator);
    // Typing over a marked text is the user's answer to the mark.
    connect(this, &QLineEdit::textEdited, this, [this] { clearMark(); });
    showValue();
}

UnitsLineEdit::~UnitsLineEdit() = default;

double UnitsLineEdit::value() const
{
    return m_value;
}

int UnitsLineEdit::unit() const
{
    return m_unit;
}

int UnitsLineEdit::symbol() const
{
    return m_symbol;
}

UnitsFormatter UnitsLineEdit::formatter() const
{
    return m_formatter;
}

const UnitsValidator* UnitsLineEdit::unitsValidator() const
{
    return m_validator;
}

bool UnitsLineEdit::hasReadFailure() const
{
    return !m_failure.isEmpty();
}

QString UnitsLineEdit::readFailureText() const
{
    return m_failure;
}

void UnitsLineEdit::setUnit(int unit, int symbol)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* from = config ? config->FindConverter(m_unit) : nullptr;
    const UnitConverter* to = config ? config->FindConverter(unit) : nullptr;
    double value = m_value;
    if (from && to && from->GetDimTag() == to->GetDimTag()) {
        double base = 0.0;
        double converted = 0.0;
        if (from->ConvertToBase(m_value, &base, from->GetDimTag()) == 0
            && to->ConvertFromBase(base, to->GetDimTag(), &converted) == 0)
            value = converted;
    }
    m_unit = unit;
    m_symbol = symbol;
    m_validator->setUnit(unit);
    m_validator->setSymbol(symbol);
    setValue(value);
}

void UnitsLineEdit::setSymbol(int symbol)
{
    m_symbol = symbol;
    m_validator->setSymbol(symbol);
    clearMark();
    showValue();
}

void UnitsLineEdit::setFormatter(const UnitsFormatter& formatter)
{
    m_formatter = formatter;
    m_validator->setFormatter(formatter);
    clearMark();
    showValue();
}

void UnitsLineEdit::setValue(double value)
{
    const bool changed = value != m_value;
    m_value = value;
    clearMark();
    showValue();
    if (changed)
        emit valueChanged(m_value);
}

void UnitsLineEdit::refresh()
{
    clearMark();
    showValue();
}

bool UnitsLineEdit::commit()
{
    const QString typed = text();
    const FieldReading reading = ReadFieldText(m_formatter, typed, m_unit);
    if (reading.outcome != FieldReading::Read) {
        mark(DescribeFailure(reading), reading.position, reading.length);
        return false;
    }
    clearMark();
    const bool changed = reading.value != m_value;
    m_value = reading.value;
    showValue();
    if (changed)
        emit valueChanged(m_value);
    return true;
}

void UnitsLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Read first: the line edit itself lets Return through only for an
    // Acceptable text, and a failed reading is what the user needs to see.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commit();
    QLineEdit::keyPressEvent(event);
}

void UnitsLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Not on a popup (a context menu or a completer of the field itself):
    // the user has not left the field.
    if (event->reason() != Qt::PopupFocusReason)
        commit();
    QLineEdit::focusOutEvent(event);
}

void UnitsLineEdit::showValue()
{
    const QString written = FormatFieldValue(m_formatter, m_value, m_unit, m_symbol);
    setText(written);
    setCursorPosition(static_cast<int>(written.size()));
}

void UnitsLineEdit::mark(const QString& text, int position, int length)
{
    if (m_failure.isEmpty())
        m_unmarkedPalette = palette();
    m_failure = text;
    setToolTip(text);
    setProperty(kMarkProperty, true);
    QPalette marked = m_unmarkedPalette;
    marked.setColor(QPalette::Base, QColor(0xff, 0xe0, 0xe0));
    setPalette(marked);
    if (length > 0)
        setSelection(position, length);
}

void UnitsLineEdit::clearMark()
{
    if (m_failure.isEmpty())
        return;
    m_failure.clear();
    setToolTip(QString());
    setProperty(kMarkProperty, false);
    setPalette(m_unmarkedPalette);
}

} // namespace norvel::platform::core::units
