// Absolute temperatures and temperature intervals.
#include "Symbols/LinearSymbol2.h"

#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Symbols/CustomSymbol.h"

#include <iterator>

namespace norvel::platform::core::units {

// Keeps two converters for one symbol: the absolute one serves formatting, custom strings and the
// second pass of Parse, the interval one serves the first pass. Either stays null when the
// configuration or its unit is not found.
LinearSymbol2::LinearSymbol2(const QString& text, int unit, int intervalUnit, int flags)
    : SimpleFormatSymbol2(text, flags),
      m_unit(unit),
      m_intervalUnit(intervalUnit),
      m_converter(nullptr),
      m_intervalConverter(nullptr)
{
    if (const UnitsConfig* config = UnitsConfig::GetInstance()) {
        m_converter = config->FindConverter(m_unit);
        m_intervalConverter = config->FindConverter(m_intervalUnit);
    }
}

// The first pass settles the meaning, interval or absolute; a symbol still in the list at the
// second pass is absolute and is folded with the number before it.
int LinearSymbol2::Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
                         const DimensionTag& /*tag*/) const
{
    if (firstPass) {
        bool otherOperand = false;
        // Numbers carry no operand flag, and this class is no operand either, so "25" before the
        // symbol leaves it absolute, while an operand on either side makes it an interval.
        for (TokenList::iterator it = tokens.begin(); it != tokens.end() && !otherOperand; ++it)
            otherOperand = it != position && TokenAs<const OperandSymbol>(it) != nullptr;
        if (otherOperand) {
            if (!m_intervalConverter)
                return kRefuse;
            // From here on the token is one interval unit, an ordinary
            // operand; this object is not used after the replacement.
            tokens.Replace(position, new GenericOperand(*m_intervalConverter));
        }
        // Steps past the token whether it was replaced or not.
        ++position;
        return kGoOn;
    }

    // Must come before std::prev, which has no valid result at the start of the list.
    if (tokens.IsFirst(position))
        return kRefuse;
    TokenList::iterator numberToken = std::prev(position);
    const NumberSymbol* number = TokenAs<const NumberSymbol>(numberToken);
    if (!number)
        return kRefuse;
    if (!m_converter)
        return kRefuse;
    const DimensionTag unitTag = m_converter->GetDimTag();
    double base = 0.0;
    // Passing the converter's own tag makes the dimensions agree. With factor 1 and offset 273.15,
    // the number 25 becomes 298.15.
    if (m_converter->ConvertToBase(number->GetValue(), &base, unitTag) != 0)
        return kRefuse;
    // The result takes the number's place before the unit token goes. Base and tag are locals, so
    // no member is read once the token is erased.
    tokens.Replace(numberToken, new ResultSymbol(GenericConverter(base, unitTag)));
    tokens.Erase(position);
    // The erased position is no longer usable; evaluation continues at the result.
    position = numberToken;
    return kGoOn;
}

int LinearSymbol2::FormatPart(int part, double value, const DimensionTag& dimension,
                              wchar_t* buffer, unsigned int capacity,
                              UnitsFormatterImp& formatter) const
{
    // Writes with the absolute converter, offset included, even for a value meant as a difference.
    return FormatValueInUnit(m_converter, part, value, dimension, buffer, capacity, formatter);
}

int LinearSymbol2::ParseParts(TokenList& tokens, int layout) const
{
    return ParseValueInUnit(m_converter, tokens, layout);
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

} // namespace norvel::platform::core::units
