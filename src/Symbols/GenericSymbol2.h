// The symbol of an ordinary unit: written as number, optional space and
// text; read as one unit of its unit inside an expression.
#pragma once

#include "Parser/OperandSymbols.h"
#include "Symbols/SimpleFormatSymbol2.h"

namespace norvel::platform::core::units {

class GenericSymbol2 : public OperandSymbol, public SimpleFormatSymbol2 {
public:
    /// unit: a unit type identifier (a symbol identifier without its variant).
    GenericSymbol2(const QString& text, int unit, int flags);

    int GetUnit() const { return m_unit; }

    /// The unit's converter from the core catalogue; null for an unknown unit.
    const GenericConverter* GetConverter() const override;

    int FormatPart(int part, double value, const DimensionTag& dimension, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int ParseParts(TokenList& tokens, int layout) const override;
    int GetLastPartIndex(int layout) const override;
    int CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                            const std::vector<std::wstring>& texts,
                            const std::vector<int>& parts) const override;

protected:
    /// GetConverter without the virtual call, for the format paths.
    const GenericConverter* Converter() const { return m_converter; }

private:
    int m_unit;
    // Found once: the catalogue and its converters live as long as the process.
    const GenericConverter* m_converter;
    // The unit is its dimension's base unit (factor 1, offset 0): a value
    // in base units is already the number to write, and the conversion,
    // which would return it bit for bit, is skipped. The catalogue never
    // changes a converter after it is built, so this is settled here.
    bool m_baseUnit = false;
    DimensionTag m_baseTag;
};

/// A plain symbol whose display text differs from what it writes (the
/// dimensionless symbol writes a bare number but is named by its text).
class GenericSymbolEx2 : public GenericSymbol2 {
public:
    /// displayText null: GetText gives the written text.
    GenericSymbolEx2(const QString& text, int unit, int flags, const QString* displayText);

    const wchar_t* GetText() const override;
    bool HasDisplayText() const { return m_hasDisplayText; }

private:
    std::wstring m_displayText;
    bool m_hasDisplayText;
};

} // namespace norvel::platform::core::units
