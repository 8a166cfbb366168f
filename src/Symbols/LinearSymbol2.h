// Symbols of the temperature scales with an offset (degree Celsius, degree
// Fahrenheit). Written like a plain unit symbol; read as an absolute
// temperature when the symbol is the only unit of the expression, and as a
// temperature interval (through its interval unit, without offset) inside a
// compound unit.
#pragma once

#include "Symbols/IParseSymbol.h"
#include "Symbols/SimpleFormatSymbol2.h"

namespace norvel::platform::core::units {

class LinearSymbol2 : public IParseSymbol, public SimpleFormatSymbol2 {
public:
    /// unit: the temperature unit; intervalUnit: the unit of the same degree
    /// size with its zero at absolute zero.
    LinearSymbol2(const QString& text, int unit, int intervalUnit, int flags);

    int GetUnit() const { return m_unit; }
    int GetIntervalUnit() const { return m_intervalUnit; }

    int Parse(TokenList& tokens, TokenList::iterator& position, bool firstPass,
              const DimensionTag& tag) const override;

    int FormatPart(int part, double value, const DimensionTag& dimension, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int ParseParts(TokenList& tokens, int layout) const override;
    int GetLastPartIndex(int layout) const override;
    int CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                            const std::vector<std::wstring>& texts,
                            const std::vector<int>& parts) const override;

private:
    int m_unit;
    int m_intervalUnit;
    // Found once, as for the plain symbols: the catalogue and its converters
    // live as long as the process.
    const GenericConverter* m_converter;
    const GenericConverter* m_intervalConverter;
};

} // namespace norvel::platform::core::units
