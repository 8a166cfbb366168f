// Format side of a symbol: how a value given in the base unit of its
// dimension is written, part by part, and how numbers read through a custom
// string become a quantity again.
#pragma once

#include "NvCoreUnits.h"
#include "Symbols/ISymbol.h"
#include "Symbols/TokenList.h"

#include <string>
#include <vector>

namespace norvel::platform::core::units {

class CustomSymbol;
class UnitsFormatterImp;

class IFormatSymbol : public virtual ISymbol {
public:
    const IFormatSymbol* FormatSide() const final { return this; }

    /// Writes value (in base units of dimension) with this symbol into
    /// buffer, terminator included. Positive on success, -1 when the buffer
    /// is absent or too small, -e when the unit converter reported code e.
    /// The formatter is modifiable: a symbol may change a setting for the
    /// length of the call, and restores it on every path.
    virtual int Format(double value, const DimensionTag& dimension, wchar_t* buffer,
                       unsigned int capacity, UnitsFormatterImp& formatter) const = 0;

    /// Writes numeric part `part` of layout 0 alone. Returns the characters
    /// written including the terminator (a caller continues at the
    /// terminator), or a negative value as for Format.
    virtual int FormatPart(int part, double value, const DimensionTag& dimension,
                           wchar_t* buffer, unsigned int capacity,
                           UnitsFormatterImp& formatter) const = 0;

    /// Turns the leading number tokens of tokens, in the part order of
    /// layout, into one result token. kGoOn on success, kRefuse otherwise.
    virtual int ParseParts(TokenList& tokens, int layout) const = 0;

    /// Highest part index of layout, or -1 when the layout is not supported.
    virtual int GetLastPartIndex(int layout) const = 0;

    /// Builds the custom symbols for a host symbol string split into literal
    /// texts and part numbers. 0: out holds them and the caller owns them;
    /// 1: the string does not fit this symbol; 3: this symbol cannot be
    /// customised.
    virtual int CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                                    const std::vector<std::wstring>& texts,
                                    const std::vector<int>& parts) const = 0;

    /// Display text of the symbol, or null.
    virtual const wchar_t* GetText() const = 0;
};

} // namespace norvel::platform::core::units
