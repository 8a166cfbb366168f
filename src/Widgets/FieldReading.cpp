// Reading and writing field texts through the formatter: the parse
// diagnostics decide whether a text that is not read yet can still become
// a quantity, and say why it is not one.
#include "Widgets/FieldReading.h"

#include "NvCoreUnits.h"
#include "NvParseDiagnostics.h"

#include <QCoreApplication>

namespace norvel::platform::core::units {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("norvel::platform::core::units::UnitsLineEdit", text);
}

// The translated name of the unit's group ("Length"), for the reason of a
// wrong dimension.
QString GroupName(const UnitsFormatter& formatter, int unit)
{
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
    const int group = converter ? UnitsConfig::GetInstance()->FindUnitGroup(converter->GetDimTag()) : 0;
    return group ? formatter.displayName(group) : QString();
}

QString WrongDimensionReason(const UnitsFormatter& formatter, const ParseDiagnostics& diagnostics, int unit)
{
    const QString wanted = GroupName(formatter, unit);
    const QString read = diagnostics.group ? formatter.displayName(diagnostics.group) : QString();
    if (read.isEmpty() || wanted.isEmpty())
        return Tr("Not a quantity of this kind");
    return Tr("Reads as %1, not as %2").arg(read, wanted);
}

// An open parenthesis waits for its partner; a closing one without a
// partner cannot be mended by typing on.
bool OpensAParenthesis(const QString& text, const ParseDiagnostics& diagnostics)
{
    return diagnostics.position >= 0 && diagnostics.position < text.size()
        && text.at(diagnostics.position) == QLatin1Char('(');
}

} // namespace

FieldReading ReadFieldText(const UnitsFormatter& formatter, const QString& text, int unit)
{
    FieldReading reading;
    ParseDiagnostics diagnostics;
    double value = 0.0;
    if (formatter.parse(QStringView(text), value, unit, &diagnostics) == eEOk) {
        reading.outcome = FieldReading::Read;
        reading.value = value;
        return reading;
    }
    reading.position = diagnostics.position;
    reading.length = diagnostics.length;
    switch (diagnostics.problem) {
    case ePPEmptyText:
    case ePPNothingRead:
        reading.outcome = FieldReading::Incomplete;
        reading.reason = Tr("No value typed");
        reading.length = 0;
        return reading;
    case ePPIncomplete:
        reading.outcome = FieldReading::Incomplete;
        reading.reason = Tr("The text ends before the quantity is complete");
        return reading;
    case ePPUnbalancedParenthesis:
        reading.outcome = OpensAParenthesis(text, diagnostics) ? FieldReading::Incomplete : FieldReading::Failed;
        reading.reason = Tr("A parenthesis without its partner");
        return reading;
    case ePPWrongDimension:
        // Not Invalid: a quantity of another dimension is what a field
        // holds on the way to its own ("12.5 m" before "12.5 m/s" in a
        // velocity field), and Invalid would refuse the next keystroke.
        // Reading it on Return marks it.
        reading.outcome = FieldReading::Incomplete;
        reading.reason = WrongDimensionReason(formatter, diagnostics, unit);
        return reading;
    case ePPUnknownWord:
        reading.reason = Tr("Unknown unit or word");
        break;
    case ePPMalformedNumber:
        reading.reason = Tr("Not a number that can be read");
        break;
    case ePPMissingOperand:
        reading.reason = Tr("Something is missing beside this");
        break;
    case ePPOther:
        // A failure the reading does not name, such as a sum that is not
        // finished ("5 ft +"): typing on is let through, Return marks it.
        reading.outcome = FieldReading::Incomplete;
        reading.reason = Tr("Cannot be read as a quantity");
        return reading;
    case ePPNone:
    case ePPMalformedPattern: // a symbol string's own problem, never a typed text's
        reading.reason = Tr("Cannot be read as a quantity");
        break;
    }
    reading.outcome = FieldReading::Failed;
    return reading;
}

QString FormatFieldValue(const UnitsFormatter& formatter, double value, int unit, int symbol)
{
    return formatter.toString(value, unit, symbol);
}

QString DescribeFailure(const FieldReading& reading)
{
    if (reading.outcome == FieldReading::Read)
        return QString();
    if (reading.length <= 0 && reading.position <= 0)
        return reading.reason;
    return Tr("%1 (at character %2)").arg(reading.reason).arg(reading.position + 1);
}

} // namespace norvel::platform::core::units
