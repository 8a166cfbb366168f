// UnitsFormatter: formats values with units as localised text and parses
// typed text back into values, under per-formatter number settings,
// defaults and symbol strings.
#pragma once

#include "NvCoreUnits.h"
#include "NvParseDiagnostics.h"
#include "NvStringUtil.h"
#include "NvUnitsExport.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace norvel {
namespace platform {
namespace core {
namespace units {

class UnitsFormatterImp;

/// A formatter for one locale.
///
/// The object is a handle: copies refer to the same implementation, so a
/// setting changed through one handle is seen through every copy, and the
/// implementation lives until the last handle referring to it is destroyed.
/// A formatter is used by one thread at a time.
///
/// Wide-character buffers hold one UTF-16 code unit per element; a capacity
/// counts elements including the terminating zero.
class NVCOREUNITSUI_EXPORT UnitsFormatter {
public:
    /// Creates a formatter for the locale name (such as "en-US"); null or
    /// empty selects the current locale of the units manager.
    explicit UnitsFormatter(const wchar_t* locale = nullptr);
    /// The copy shares the source's implementation.
    UnitsFormatter(const UnitsFormatter& other);
    /// After assignment this handle shares the source's implementation.
    UnitsFormatter& operator=(const UnitsFormatter& other);
    /// Releases this handle; the last handle of an implementation deletes it.
    virtual ~UnitsFormatter();

    // --- number settings ----------------------------------------------

    /// Numeric format used for every number; default eNFNumber.
    NumberFormat GetNumericFormat() const;
    /// Stored unchecked: a value outside 0 to 6 makes every number fail to format.
    void SetNumericFormat(NumberFormat format);

    /// Decimal precision, 0 to 99; default 2.
    int GetNumberDecimalPrecision() const;
    /// eEFailed (precision unchanged) outside 0 to 99.
    ErrorCode SetNumberDecimalPrecision(int precision);

    /// Copies the separator, cut silently to capacity - 1 characters.
    void GetNumberDecimalSeparator(wchar_t* buffer, unsigned int capacity) const;
    /// eEFailed for a null or empty separator.
    ErrorCode SetNumberDecimalSeparator(const wchar_t* separator);

    /// Copies the separator, cut silently to capacity - 1 characters.
    void GetNumberGroupSeparator(wchar_t* buffer, unsigned int capacity) const;
    /// eEFailed for a null or empty separator.
    ErrorCode SetNumberGroupSeparator(const wchar_t* separator);

    /// Returns the number of group sizes; when sizes is not null, also
    /// copies that many values into it.
    unsigned int GetNumberGroupSizes(int* const sizes) const;
    /// Sizes apply from the decimal point leftwards and the last repeats;
    /// every size but the last lies in 1 to 9, the last in 0 to 9 (0 stops
    /// grouping). eEFailed for anything else or a count below 1.
    ErrorCode SetNumberGroupSizes(const int* const sizes, int count);

    /// Copies the sign, cut silently to capacity - 1 characters.
    void GetPositiveSign(wchar_t* buffer, unsigned int capacity) const;
    /// An empty sign is allowed; null is ignored.
    void SetPositiveSign(const wchar_t* sign);
    /// Copies the sign, cut silently to capacity - 1 characters.
    void GetNegativeSign(wchar_t* buffer, unsigned int capacity) const;
    /// An empty sign is allowed; null is ignored.
    void SetNegativeSign(const wchar_t* sign);

    /// Whether a positive number is written with the positive sign; default true.
    bool IncludePositiveSignInNumber() const;
    /// Writes the positive sign before positive numbers, or not.
    void SetIncludePositiveSignInNumber(bool include);
    /// Whether a negative number is written with the negative sign; default true.
    bool IncludeNegativeSignInNumber() const;
    /// Writes the negative sign before negative numbers, or not.
    void SetIncludeNegativeSignInNumber(bool include);
    /// Whether a positive exponent is written with the positive sign; default false.
    bool IncludePositiveSignInExponent() const;
    /// Writes the positive sign before positive exponents, or not.
    void SetIncludePositiveSignInExponent(bool include);
    /// Whether a negative exponent is written with the negative sign; default true.
    bool IncludeNegativeSignInExponent() const;
    /// Writes the negative sign before negative exponents, or not.
    void SetIncludeNegativeSignInExponent(bool include);

    /// Stored and returned only; exponents always have at least two digits.
    /// Default true.
    bool AllowTwoDigitExponent() const;
    /// Stores the flag; it does not change how exponents are written.
    void SetAllowTwoDigitExponent(bool allow);

    /// Writes exactly ten characters (the glyphs of 0 to 9), no terminator.
    void GetNativeDigits(wchar_t* const digits) const;
    /// Reads exactly ten characters; eEFailed for null or a repeated glyph.
    ErrorCode SetNativeDigits(const wchar_t* const digits);

    /// Fewest integer digits a number needs beyond the first group for any
    /// group separator to be written (default 1: 1,234; with 2, 1234 but
    /// 12,345). Parse takes a separator only where Format would write one,
    /// unless number conventions were applied, which also read it in a
    /// number too short for it (1.234,50 as well as 1234,50).
    int GetMinimumGroupingDigits() const;
    /// eEFailed for a value outside 1 to 9.
    ErrorCode SetMinimumGroupingDigits(int digits);

    /// Sets the decimal and group separators, the group sizes, the minimum
    /// grouping digits and the minus sign to the conventions of locale (null
    /// or empty: the locale this formatter was made for, even where it
    /// shows the names of another), and the locale's digits only when
    /// nativeDigits is true. The positive sign is left as it is. Parse then
    /// also reads "-" as the minus sign. eEFailed, changing nothing, for a
    /// locale with no known conventions.
    ErrorCode ApplyNumberConventions(const wchar_t* locale, bool nativeDigits = false);

    // --- locale and defaults ------------------------------------------

    /// The resolved locale name; valid while the formatter lives.
    const wchar_t* GetLocale() const;
    /// The default unit of a group, or the group's first unit; 0 if none.
    int GetDefaultUnit(int group) const;
    /// Makes unit the default of its group; eEFailed for an unknown unit.
    ErrorCode SetDefaultUnit(int unit);
    /// The default symbol of a unit, or its first symbol; 0 if none.
    int GetDefaultSymbol(int unit) const;
    /// Makes symbol the default of its unit; eEFailed for an unknown symbol.
    ErrorCode SetDefaultSymbol(int symbol);

    // --- formatting and parsing ----------------------------------------

    /// Writes value, given in unit, with symbol (0: the unit's default
    /// symbol; a unit or group id: its default). displayed, when not null,
    /// receives the value in the unit of the symbol that wrote it. On
    /// failure the buffer holds an empty text when its capacity is not 0.
    ErrorCode Format(double value, int unit, wchar_t* buffer, unsigned int capacity,
                     int symbol = 0, double* displayed = nullptr) const;

    /// Reads text into value expressed in unit; eEParseFailed on any
    /// failure, value untouched. Texts longer than 65,536 UTF-16 units
    /// are refused unread: no quantity is written that long.
    ErrorCode Parse(const wchar_t* text, double& value, int unit) const;
    /// Parse, and when diagnostics is not null, why the text could not be
    /// read and where (ePPNone when it was). Result and value are exactly
    /// those of the call without diagnostics.
    ErrorCode Parse(const wchar_t* text, double& value, int unit, ParseDiagnostics* diagnostics) const;

    // --- symbol strings -------------------------------------------------

    /// Pattern of literal text and {n} placeholders that writes symbol;
    /// null or empty removes it.
    ErrorCode SetSymbolFormattingString(int symbol, const wchar_t* text);
    /// eENotSet when none is set, eEFailed when the buffer is too small.
    ErrorCode GetSymbolFormattingString(int symbol, wchar_t* buffer, unsigned int capacity) const;
    /// Pattern of literal text and {n} placeholders also read as symbol;
    /// null or empty removes it.
    ErrorCode SetSymbolParsingString(int symbol, const wchar_t* text);
    /// eENotSet when none is set, eEFailed when the buffer is too small.
    ErrorCode GetSymbolParsingString(int symbol, wchar_t* buffer, unsigned int capacity) const;
    /// SetSymbolFormattingString, and when diagnostics is not null why the
    /// pattern could not be set: ePPMalformedPattern with the position of
    /// the character where its syntax breaks, ePPOther for any other refusal
    /// (an unknown symbol, a pattern the symbol cannot take, one already
    /// set for another symbol), ePPNone on success.
    ErrorCode SetSymbolFormattingString(int symbol, const wchar_t* text, ParseDiagnostics* diagnostics);
    /// SetSymbolParsingString with diagnostics, as SetSymbolFormattingString.
    ErrorCode SetSymbolParsingString(int symbol, const wchar_t* text, ParseDiagnostics* diagnostics);

    // --- display names --------------------------------------------------

    /// Translated name of a unit group or unit type (cut to the capacity),
    /// or the text of a unit symbol.
    ErrorCode GetDisplayName(int id, wchar_t* buffer, unsigned int capacity) const;
    /// Capacity needed for GetDisplayName, terminator included; 0 for none.
    ErrorCode GetDisplayNameLength(int id, unsigned int& length) const;
    /// The unit symbols whose text, as GetDisplayName gives it, is exactly
    /// text (case and all), in catalogue order: their number, of which the
    /// first capacity are written to ids (which may be null when capacity
    /// is 0). 0 for a null or empty text.
    int FindSymbolsByText(const wchar_t* text, int* ids, unsigned int capacity) const;
    /// Translated name of a numeric format; eEFailed when it was cut.
    ErrorCode GetNumberFormatDisplayName(NumberFormat format, wchar_t* buffer,
                                         unsigned int capacity) const;
    /// Capacity needed for GetNumberFormatDisplayName; 0 for none.
    ErrorCode GetNumberFormatDisplayNameLength(NumberFormat format, unsigned int& length) const;

    // --- Qt conveniences -----------------------------------------------
    //
    // For a Qt host: the same calls on QString and QStringView, with the
    // buffers sized here. Each answers exactly as the buffer call it wraps.

    /// Format() into a QString: the text, or an empty string on failure
    /// with Format's code in result (when not null).
    QString toString(double value, int unit, int symbol = 0, double* displayed = nullptr,
                     ErrorCode* result = nullptr) const;

    /// Parse() of a QStringView, which need not be zero-terminated, with
    /// optional diagnostics (positions in units of the view). A text holding
    /// a NUL character gives eEParseFailed: it is never read only up to the
    /// NUL.
    ErrorCode parse(QStringView text, double& value, int unit, ParseDiagnostics* diagnostics = nullptr) const;
    /// parse() of a UTF-16 literal (u"5 ft"); null reads as an empty text.
    ErrorCode parse(const char16_t* text, double& value, int unit, ParseDiagnostics* diagnostics = nullptr) const
    {
        return parse(text ? QStringView(text) : QStringView(), value, unit, diagnostics);
    }

    /// GetDisplayName() as a QString: the translated name of a unit group or
    /// unit type, or the text of a unit symbol; empty when there is none.
    QString displayName(int id) const;
    /// GetNumberFormatDisplayName() as a QString; empty when there is none.
    QString numberFormatDisplayName(NumberFormat format) const;

private:
    /// text as the zero-terminated wide buffer the exported calls read, one
    /// UTF-16 unit per element; false when text holds a NUL.
    static bool ToBuffer(QStringView text, std::vector<wchar_t>& buffer);

    ErrorCode Format(double baseValue, const int (&tag)[7], wchar_t* buffer, unsigned int capacity,
                     int id, double* displayed) const;
    ErrorCode Parse(const wchar_t* text, double& baseValue, const int (&tag)[7], int group) const;

    UnitsFormatterImp* m_imp;
};

// The Qt conveniences are inline: they hold no behaviour of their own and
// export nothing beyond the buffer calls they wrap.

inline bool UnitsFormatter::ToBuffer(QStringView text, std::vector<wchar_t>& buffer)
{
    buffer.clear();
    buffer.reserve(size_t(text.size()) + 1);
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return false;
        buffer.push_back(wchar_t(c.unicode()));
    }
    buffer.push_back(L'\0');
    return true;
}

inline QString UnitsFormatter::toString(double value, int unit, int symbol, double* displayed,
                                        ErrorCode* result) const
{
    // Format reports a buffer that is too small as any other failure, so the
    // buffer grows until the text fits or it could hold any text Format
    // writes; most texts fit the first.
    const unsigned int kFirstCapacity = 64;
    const unsigned int kLastCapacity = 1u << 16;
    std::vector<wchar_t> buffer;
    ErrorCode code = eEFailed;
    for (unsigned int capacity = kFirstCapacity; capacity <= kLastCapacity; capacity *= 4) {
        buffer.assign(capacity, L'\0');
        code = Format(value, unit, buffer.data(), capacity, symbol, displayed);
        if (code == eEOk)
            break;
    }
    if (result)
        *result = code;
    return code == eEOk ? StringUtil::WcharToQString(buffer.data()) : QString();
}

inline ErrorCode UnitsFormatter::parse(QStringView text, double& value, int unit,
                                       ParseDiagnostics* diagnostics) const
{
    std::vector<wchar_t> buffer;
    if (!ToBuffer(text, buffer)) {
        if (diagnostics && diagnostics->structSize >= sizeof(ParseDiagnostics)) {
            *diagnostics = ParseDiagnostics();
            diagnostics->problem = ePPOther;
            diagnostics->position = int(text.indexOf(QChar(0)));
            diagnostics->length = 1;
        }
        return eEParseFailed;
    }
    return Parse(buffer.data(), value, unit, diagnostics);
}

inline QString UnitsFormatter::displayName(int id) const
{
    unsigned int length = 0;
    if (GetDisplayNameLength(id, length) != eEOk || length == 0)
        return QString();
    std::vector<wchar_t> buffer(length, L'\0');
    if (GetDisplayName(id, buffer.data(), length) != eEOk)
        return QString();
    return StringUtil::WcharToQString(buffer.data());
}

inline QString UnitsFormatter::numberFormatDisplayName(NumberFormat format) const
{
    unsigned int length = 0;
    if (GetNumberFormatDisplayNameLength(format, length) != eEOk || length == 0)
        return QString();
    std::vector<wchar_t> buffer(length, L'\0');
    if (GetNumberFormatDisplayName(format, buffer.data(), length) != eEOk)
        return QString();
    return StringUtil::WcharToQString(buffer.data());
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
