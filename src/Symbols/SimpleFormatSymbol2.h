// Format-side base of the symbols written as a number followed by a text
// (12.50 m, 5'): holds the text and the attached flag, and writes the text
// after the number that the concrete class writes as its part 0.
#pragma once

#include "Symbols/IFormatSymbol.h"

#include <QString>

#include <string>

namespace norvel::platform::core::units {

class SimpleFormatSymbol2 : public IFormatSymbol {
public:
    /// flags bit: the text follows the number with no space between.
    static constexpr int kAttached = 0x1;

    /// text is taken up to its first NUL character.
    SimpleFormatSymbol2(const QString& text, int flags);

    /// The number (FormatPart 0), then, unless attached, one space, then the
    /// text and its terminator.
    int Format(double value, const DimensionTag& dimension, wchar_t* buffer,
               unsigned int capacity, UnitsFormatterImp& formatter) const override;

    const wchar_t* GetText() const override { return m_text.c_str(); }

    const std::wstring& GetSymbolText() const { return m_text; }
    int GetFlags() const { return m_flags; }
    bool IsAttached() const { return (m_flags & kAttached) != 0; }

protected:
    /// Part 0 of a plain unit symbol: value (base units of dimension)
    /// converted by converter and written by the formatter. -1 for another
    /// part or no converter, -c when the conversion reports c.
    static int FormatValueInUnit(const GenericConverter* converter, int part, double value,
                                 const DimensionTag& dimension, wchar_t* buffer,
                                 unsigned int capacity, UnitsFormatterImp& formatter);

    /// Layout 0 of a plain unit symbol: the first token, a number in the
    /// unit of converter, becomes the result in base units. 0 or 1.
    static int ParseValueInUnit(const GenericConverter* converter, TokenList& tokens,
                                int layout);

    /// value (base units of dimension) in the unit of converter. 0, -1 for
    /// no converter, -c when the conversion reports c.
    static int ValueInUnit(const GenericConverter* converter, double value,
                           const DimensionTag& dimension, double& inUnit);

    /// The tokens before last (at least the first) become one result: total,
    /// a quantity in the unit of converter, in base units. 0, or 1 for no
    /// converter or a failed conversion (tokens untouched).
    static int ReplaceWithResult(const GenericConverter* converter, TokenList& tokens,
                                 TokenList::iterator last, double total);

    /// The QString as UTF-16 units, cut at its first NUL.
    static std::wstring ToWide(const QString& text);

private:
    std::wstring m_text;
    int m_flags;
};

} // namespace norvel::platform::core::units
