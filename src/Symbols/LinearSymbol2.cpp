// Absolute temperatures and temperature intervals.
#include "Symbols/LinearSymbol2.h"

#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Symbols/CustomSymbol.h"

#include <iterator>

namespace norvel {
namespace platform {
namespace core {
namespace units {

LinearSymbol2::LinearSymbol2(const QString& text, int unit, int intervalUnit, int flags)
    : SimpleFormatSymbol2(text, flags), m_unit(unit), m_intervalUnit(intervalUnit)
{
}

const GenericConverter* LinearSymbol2::UnitConverterOf(int unit) const
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    return config ? config->FindConverter(unit) : nullptr;
}

int LinearSymbol2::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                         const DimensionTag& /*tag*/) const
{
    if (firstPass) {
        bool otherOperand = false;
        for (TokenList::iterator it = tokens.begin(); it != tokens.end() && !otherOperand; ++it)
            otherOperand = it != position && TokenAs<const OperandSymbol>(it) != nullptr;
        if (otherOperand) {
            const GenericConverter* interval = UnitConverterOf(m_intervalUnit);
            if (!interval)
                return 1;
            // From here on the token is one interval unit, an ordinary
            // operand; this object is not used after the replacement.
            tokens.Replace(position, new GenericOperand(*interval));
        }
        ++position;
        return 0;
    }

    if (tokens.IsFirst(position))
        return 1;
    TokenList::iterator numberToken = std::prev(position);
    const NumberSymbol* number = TokenAs<const NumberSymbol>(numberToken);
    if (!number)
        return 1;
    const GenericConverter* converter = UnitConverterOf(m_unit);
    if (!converter)
        return 1;
    const DimensionTag unitTag = converter->GetDimTag();
    double base = 0.0;
    if (converter->ConvertToBase(number->GetValue(), &base, unitTag) != 0)
        return 1;
    tokens.Replace(numberToken, new ResultSymbol(GenericConverter(base, unitTag)));
    tokens.Erase(position);
    position = numberToken;
    return 0;
}

int LinearSymbol2::FormatPart(int part, double value, const DimensionTag& dimension,
                              wchar_t* buffer, unsigned int capacity,
                              UnitsFormatterImp& formatter) const
{
    if (part != 0)
        return -1;
    return FormatValueInUnit(UnitConverterOf(m_unit), part, value, dimension, buffer, capacity,
                             formatter);
}

int LinearSymbol2::ParseParts(TokenList& tokens, int layout) const
{
    if (layout != 0)
        return 1;
    return ParseValueInUnit(UnitConverterOf(m_unit), tokens, layout);
}

int LinearSymbol2::GetLastPartIndex(int layout) const
{
    return layout == 0 ? 0 : -1;
}

int LinearSymbol2::CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                                       const std::vector<std::wstring>& texts,
                                       const std::vector<int>& parts) const
{
    return CustomSymbol::CreateSingleLayout(this, out, texts, parts);
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
