// Plain unit symbols: one layout with one part, the number in the unit.
#include "Symbols/GenericSymbol2.h"

#include "Formatter/UnitsFormatterImp.h"
#include "Symbols/CustomSymbol.h"

namespace norvel::platform::core::units {

// Looks the converter up once, so that FormatPart, ParseParts and the custom symbols work from
// stored members without returning to the configuration. A missing configuration or an unknown
// unit leaves the converter null, and the symbol is still built.
GenericSymbol2::GenericSymbol2(const QString& text, int unit, int flags)
    : SimpleFormatSymbol2(text, flags), m_unit(unit), m_converter(nullptr)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* converter = config ? config->FindConverter(m_unit) : nullptr;
    m_converter = converter;
    // Both tests are exact on purpose: a factor of 1 with an offset of 273.15 still changes the
    // value and must take the conversion. The tag is filled just here, so it means something only
    // while m_baseUnit is true.
    if (converter && converter->GetFactor() == 1.0 && converter->GetOffset() == 0.0) {
        m_baseUnit = true;
        m_baseTag = converter->GetDimTag();
    }
}

namespace {

// Inline, as the format path asks it on every call.
bool SameDimension(const DimensionTag& a, const DimensionTag& b)
{
    // One differing exponent is enough to fail, so a length does not pass for an area (length 1
    // against 2).
    return a.length == b.length && a.mass == b.mass && a.time == b.time
        && a.electricCurrent == b.electricCurrent && a.temperature == b.temperature
        && a.amountOfSubstance == b.amountOfSubstance && a.luminousIntensity == b.luminousIntensity;
}

} // namespace

const GenericConverter* GenericSymbol2::GetConverter() const
{
    return m_converter;
}

int GenericSymbol2::FormatPart(int part, double value, const DimensionTag& dimension,
                               wchar_t* buffer, unsigned int capacity,
                               UnitsFormatterImp& formatter) const
{
    // (value - 0) / 1 is value itself, -0 and NaN included.
    if (m_baseUnit && part == 0 && SameDimension(dimension, m_baseTag))
        return formatter.FormatNumber(value, buffer, capacity, 0);
    // The converter goes along even when it is null, as do a part other than 0 and a foreign
    // dimension; the return code comes from this call.
    return FormatValueInUnit(m_converter, part, value, dimension, buffer, capacity, formatter);
}

int GenericSymbol2::ParseParts(TokenList& tokens, int layout) const
{
    return ParseValueInUnit(m_converter, tokens, layout);
}

int GenericSymbol2::GetLastPartIndex(int layout) const
{
    // This is an index and not a count: 0 means one part, -1 that the layout is unsupported.
    return layout == 0 ? 0 : -1;
}

int GenericSymbol2::CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                                        const std::vector<std::wstring>& texts,
                                        const std::vector<int>& parts) const
{
    return CustomSymbol::CreateSingleLayout(this, out, texts, parts);
}

GenericSymbolEx2::GenericSymbolEx2(const QString& text, int unit, int flags,
                                   const QString* displayText)
    : GenericSymbol2(text, unit, flags),
      m_displayText(displayText ? ToWide(*displayText) : std::wstring()),
      m_hasDisplayText(displayText != nullptr)
{
}

const wchar_t* GenericSymbolEx2::GetText() const
{
    // The flag decides, not the text, so an empty display text is still returned as such. The
    // pointer is into this symbol and must not outlive it.
    return m_hasDisplayText ? m_displayText.c_str() : GenericSymbol2::GetText();
}

} // namespace norvel::platform::core::units
