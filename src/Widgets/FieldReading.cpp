// Reading and writing field texts through the formatter.
#include "Widgets/FieldReading.h"

#include "NvStringUtil.h"

#include <QCoreApplication>

#include <vector>

namespace norvel::platform::core::units {

namespace {

// Every element holds one UTF-16 unit of the text, as the formatter takes it.
std::vector<wchar_t> WideText(const QString& text)
{
    std::vector<wchar_t> wide(static_cast<std::size_t>(text.size()) + 1, 0);
    for (int i = 0; i < text.size(); ++i)
        wide[static_cast<std::size_t>(i)] = static_cast<wchar_t>(text.at(i).unicode());
    return wide;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("norvel::platform::core::units::UnitsLineEdit", text);
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

FieldReading ReadFieldText(const UnitsFormatter& formatter, const QString& text, int unit)
{
    FieldReading reading;
    if (IsBlank(text)) {
        reading.outcome = FieldReading::Incomplete;
        reading.reason = Tr("No value typed");
        return reading;
    }
    const std::vector<wchar_t> wide = WideText(text);
    double value = 0.0;
    if (formatter.Parse(wide.data(), value, unit) == eEOk) {
        reading.outcome = FieldReading::Read;
        reading.value = value;
        return reading;
    }
    // The plain reading says no more than that it failed: the text may
    // still be on its way to a quantity, so typing goes on.
    reading.outcome = FieldReading::Incomplete;
    reading.reason = Tr("Cannot be read as a quantity of this kind");
    reading.position = 0;
    reading.length = static_cast<int>(text.size());
    return reading;
}

QString FormatFieldValue(const UnitsFormatter& formatter, double value, int unit, int symbol)
{
    // A quantity written by the formatter fits in far less.
    constexpr unsigned int kCapacity = 512;
    wchar_t buffer[kCapacity] = {};
    if (formatter.Format(value, unit, buffer, kCapacity, symbol) != eEOk)
        return QString();
    return StringUtil::WcharToQString(buffer);
}

QString DescribeFailure(const FieldReading& reading)
{
    if (reading.outcome == FieldReading::Read)
        return QString();
    if (reading.length <= 0)
        return reading.reason;
    return Tr("%1 (at character %2)").arg(reading.reason).arg(reading.position + 1);
}

} // namespace norvel::platform::core::units
