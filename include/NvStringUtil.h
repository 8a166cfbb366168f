// StringUtil: conversions between Qt strings and the caller-supplied
// wide-character buffers of the exported interface, locale-aware comparison,
// and the global-name look-ups of the core units library.
#pragma once

#include "NvCoreUnits.h"
#include "NvUnitsExport.h"

#include <QString>

namespace norvel {
namespace platform {
namespace core {
namespace units {

/// Static string helpers. Wide-character buffers hold one UTF-16 code unit
/// per wchar_t element; counts and capacities are in those units, and a
/// capacity includes the terminating zero.
class NVCOREUNITSUI_EXPORT StringUtil {
public:
    /// The zero-terminated text as a QString; a null pointer gives an empty
    /// string. An element above 0xFFFF is read as that code point.
    static QString WcharToQString(const wchar_t* text);
    /// The first length elements of text (up to its terminator when length
    /// is negative); a null pointer gives an empty string.
    static QString WcharToQString(const wchar_t* text, int length);

    /// Copies source into dest. A null dest returns the length of source and
    /// writes nothing. A negative capacity or one larger than the length
    /// copies everything; a smaller positive capacity copies capacity - 1
    /// units. A terminator is written whenever capacity is not 0. Returns
    /// the number of units written, without the terminator.
    static int QStringToWchar(const QString& source, wchar_t* dest, int capacity);
    /// As QStringToWchar, returning dest (null for a null dest).
    static wchar_t* QStringToWchar2(const QString& source, wchar_t* dest, int capacity);

    /// Compares by the collation of the units manager's current locale:
    /// -1, 0 or 1. An empty operand, or a comparison that fails, gives 0.
    static int LocaleAwareCompare(const QString& first, const QString& second);

    /// Global name of a numeric format; empty when the core library has none.
    static QString GetGlobalName(NumberFormat format);
    /// Global name of a unit group, unit type or symbol id; empty when unknown.
    static QString GetUnitGlobalName(int id);

    /// Numeric format of a global name ("FixedPoint"). An empty name gives
    /// eEFailed and leaves format untouched; otherwise the core library's code.
    static ErrorCode GetNumberFormatId(const QString& name, NumberFormat& format);
    /// Unit group of a global name ("Length"), as GetNumberFormatId.
    static ErrorCode GetUnitGroup(const QString& name, ndp::IDesignPropertyUnits::teGroup& group);
    /// Unit symbol id of a global name ("mPers2"), as GetNumberFormatId.
    static ErrorCode GetUnitSymbol(const QString& name, UnitSymbol& symbol);
    /// Unit type of a global name ("MeterPerSecondSquared"), as GetNumberFormatId.
    static ErrorCode GetUnitType(const QString& name, ndp::IDesignPropertyUnits::teType& type);
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
