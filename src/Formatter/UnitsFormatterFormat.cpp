// UnitsFormatterImp: formatting a value given in a unit with a unit symbol.
// The value goes to the base unit of its dimension first; the symbol that
// writes it converts it into its own unit.
#include "Formatter/UnitsFormatterImp.h"

#include "Symbols/CustomSymbol.h"
#include "Symbols/IFormatSymbol.h"

namespace norvel::platform::core::units {

ErrorCode UnitsFormatterImp::Format(double value, int unit, wchar_t* buffer, unsigned int capacity, int symbol,
                                    double* displayed)
{
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
    if (!converter)
        return eEFailed;
    const DimensionTag tag = converter->GetDimTag();
    // The catalogue's conversion to base units, value * factor + offset, to
    // the same double; worked out here, it spares the call, its check of
    // the tag it would be handed from itself, and the result's way through
    // memory, which the rest of the format waits for.
    const double baseValue = value * converter->GetFactor() + converter->GetOffset();
    return Format(baseValue, tag, buffer, capacity, symbol != 0 ? symbol : unit, displayed);
}

ErrorCode UnitsFormatterImp::Format(double baseValue, const DimensionTag& tag, wchar_t* buffer,
                                    unsigned int capacity, int id, double* displayed)
{
    if (id == 0)
        id = UnitsConfig::GetInstance()->FindUnitGroup(tag);
    const int symbol = ResolveSymbol(id);

    const IFormatSymbol* writer = nullptr;
    if (const SymbolStringEntry* entry = FindSymbolString(symbol, eFormattingString)) {
        if (entry->symbols.empty() || !entry->symbols.front())
            return eEFailed;
        writer = entry->symbols.front();
    } else {
        writer = FindTableFormatSymbol(symbol);
    }
    if (!writer)
        return eEFailed;

    const int r = writer->Format(baseValue, tag, buffer, capacity, *this);
    if (r < 0) {
        // A conversion code that ErrorCode cannot hold still reports a failure.
        return (r >= -eENotSet) ? static_cast<ErrorCode>(-r) : eEFailed;
    }
    if (r == 0)
        return eEFailed;

    if (displayed) {
        // The symbol identifier itself finds the converter of its unit.
        if (const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(symbol))
            converter->ConvertFromBase(baseValue, tag, displayed);
    }
    return eEOk;
}

} // namespace norvel::platform::core::units
