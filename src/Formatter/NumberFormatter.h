// Number formatting: turns a plain double into the text a user reads under a
// formatter's numeric format, precision, separators, group sizes, signs and
// native digits. Knows nothing of units.
#pragma once

#include <string>
#include <vector>

namespace norvel::platform::core::units {

/// Flags of FormatNumber and FormatFraction; other bits are ignored.
enum FormatNumberFlags : unsigned int {
    /// Written with zero decimals whatever the precision.
    eFWholeNumber = 1,
    /// A zero value is written with the negative sign (used for the leading
    /// component of a compound notation of a negative quantity).
    eFNegativeZero = 2
};

/// The number settings of a formatter. Strings hold UTF-16 code units.
struct NumberSettings {
    NumberSettings();

    std::wstring positiveSign;
    std::wstring negativeSign;
    std::wstring groupSeparator;
    std::wstring decimalSeparator;
    /// A NumberFormat; kept as int since any value may be stored.
    int format;
    int precision;
    std::vector<int> groupSizes;
    /// Integer digits beyond the first group a number needs to be grouped.
    int minimumGroupingDigits;
    bool includePositiveSignInNumber;
    bool includeNegativeSignInNumber;
    bool includePositiveSignInExponent;
    bool includeNegativeSignInExponent;

    /// The construction defaults of every formatter.
    static const NumberSettings& Defaults();

    /// The glyph written for a digit value (0 to 9), as UTF-16 text.
    const std::wstring& Digit(int value) const { return m_digits[value]; }
    /// Replaces the ten glyphs; the only way to change them, so that the
    /// one-unit table below never goes stale.
    void SetDigits(const std::wstring (&glyphs)[10]);
    /// The glyphs as one UTF-16 unit each, indexed by digit value, or null
    /// when a glyph is longer (the writer then takes the general way).
    const wchar_t* DigitUnits() const { return m_singleUnitDigits ? m_digitUnits : nullptr; }

private:
    std::wstring m_digits[10];
    wchar_t m_digitUnits[10];
    bool m_singleUnitDigits;
};

class NumberFormatter {
public:
    /// Writes value and a terminator into buffer; returns the characters
    /// written including the terminator, or -1 (null buffer, too small a
    /// capacity, or a numeric format outside 0 to 6). On failure the buffer
    /// may hold part of a text.
    /// Inline, so that a number costs one call.
    static int FormatNumber(const NumberSettings& settings, double value, wchar_t* buffer,
                            unsigned int capacity, unsigned int flags)
    {
        return FormatNumber(settings, value, buffer, capacity, flags, settings.precision);
    }
    /// The same with decimals in place of the settings' precision.
    static int FormatNumber(const NumberSettings& settings, double value, wchar_t* buffer,
                            unsigned int capacity, unsigned int flags, int decimals);

    /// Whole part and a binary fraction reduced to lowest terms, with the
    /// precision as the power of two of the largest denominator. The parts
    /// are written with the default settings. A whole number is followed by
    /// one space and its result counts that space as the terminator.
    static int FormatFraction(const NumberSettings& settings, double value, wchar_t* buffer,
                              unsigned int capacity, unsigned int flags);
    static int FormatFraction(const NumberSettings& settings, double value, wchar_t* buffer,
                              unsigned int capacity, unsigned int flags, int decimals);

    /// Lowest terms of numerator / denominator, a power of two: both are
    /// halved while the numerator is an even whole number and the
    /// denominator above 1. A numerator that is not finite stays as it is.
    static void ReduceBinaryFraction(double& numerator, double& denominator);
};

} // namespace norvel::platform::core::units
