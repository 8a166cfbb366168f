// Number formatting: turns a plain double into the text a user reads under a
// formatter's numeric format, precision, separators, group sizes, signs and
// native digits. Knows nothing of units.
#pragma once

#include "NvCoreUnits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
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

/// Writes the whole numbers of a compound notation (feet and inches,
/// degrees and minutes, the terms of a fraction) with the settings read once
/// for all of them instead of once a number. Each text, result and partial
/// output is FormatNumber's with eFWholeNumber, to the character: a number
/// it does not write itself (one to be grouped, beyond 2^52, not whole, a
/// numeric format other than fixed-point or number, glyphs longer than one
/// unit) goes to FormatNumber. Holds a reference to the settings and is
/// meant to live on the stack for one call, so that it never outlives a
/// settings change.
class WholeNumberWriter {
public:
    /// Inline, as it is made once a compound Format.
    explicit WholeNumberWriter(const NumberSettings& settings);

    /// FormatNumber(settings, value, buffer, capacity, flags | eFWholeNumber).
    int Write(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const
    {
        const int written = WriteShort(value, buffer, capacity, flags);
        return written > 0 ? written : WriteGeneral(value, buffer, capacity, flags);
    }

    /// Write(±magnitude) for a whole number a caller holds as an integer,
    /// without a round trip through a double. magnitude must be below 2^53,
    /// where every integer is a double.
    int Write(std::uint64_t magnitude, bool negative, wchar_t* buffer, unsigned int capacity,
              unsigned int flags) const
    {
        // A zero of either sign counts as +0, as in FormatNumber.
        negative = negative && magnitude != 0;
        const int written = WriteShort(magnitude, negative, buffer, capacity, flags);
        if (written > 0)
            return written;
        const double value = static_cast<double>(magnitude);
        return WriteGeneral(negative ? -value : value, buffer, capacity, flags);
    }

    /// Whether a number from 0 to 99 is written as its glyphs alone, as
    /// PutSmall writes it: digits of one unit each, no sign before a
    /// positive number and no group separator within two digits.
    bool WritesSmallAsGlyphs() const
    {
        return m_glyphs && (!m_positiveSign || m_positiveSign->empty()) && m_ungroupedDigits >= 2;
    }
    /// The glyphs of magnitude (below 100) without a terminator, where
    /// WritesSmallAsGlyphs; the units written. The caller sees to the room.
    unsigned int PutSmall(std::uint64_t magnitude, wchar_t* out) const
    {
        if (magnitude < 10) {
            out[0] = m_glyphs[magnitude];
            return 1;
        }
        out[0] = m_glyphs[magnitude / 10];
        out[1] = m_glyphs[magnitude % 10];
        return 2;
    }

private:
    /// 0 when it leaves the number to FormatNumber.
    int WriteShort(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const
    {
        if (!(std::fabs(value) < kTwoToThe52))
            return 0;
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) != value)
            return 0;
        // A zero of either sign counts as +0, as in FormatNumber.
        const bool negative = whole < 0;
        const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
        return WriteShort(magnitude, negative, buffer, capacity, flags);
    }
    /// The same for a whole number as magnitude and sign (no negative zero).
    int WriteShort(std::uint64_t magnitude, bool negative, wchar_t* buffer, unsigned int capacity,
                   unsigned int flags) const
    {
        // 2^52: the same bound as the scaled way, so that both give one text.
        if (!m_glyphs || !buffer || magnitude >= kTwoToThe52Whole)
            return 0;
        const bool isZero = magnitude == 0;
        // The parts of a compound notation are mostly single digits.
        const bool oneDigit = magnitude < 10;
        unsigned int digits = 1;
        if (!oneDigit) {
            for (std::uint64_t limit = 10; digits < 16 && magnitude >= limit; limit *= 10)
                ++digits;
        }
        if (digits > m_ungroupedDigits)
            return 0;
        const std::wstring* sign = (flags & eFNegativeZero) && isZero ? m_negativeZeroSign
                                   : negative                            ? m_negativeSign
                                                                         : m_positiveSign;
        const unsigned int signLength = sign ? static_cast<unsigned int>(sign->size()) : 0u;
        const unsigned int length = digits + signLength;
        // FormatNumber's rules: room for the sign placeholder and the
        // terminator, then for the text and its terminator.
        if (digits + 2 > capacity || length >= capacity)
            return 0;
        for (unsigned int i = 0; i < signLength; ++i)
            buffer[i] = (*sign)[i];
        wchar_t* out = buffer + length;
        *out = L'\0';
        if (oneDigit) {
            out[-1] = m_glyphs[magnitude];
        } else {
            for (unsigned int k = 0; k < digits; ++k, magnitude /= 10)
                *--out = m_glyphs[magnitude % 10];
        }
        return static_cast<int>(length) + 1;
    }
    int WriteGeneral(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const;

    static constexpr double kTwoToThe52 = 4503599627370496.0;
    static constexpr std::uint64_t kTwoToThe52Whole = std::uint64_t{1} << 52;

    const NumberSettings& m_settings;
    /// Null when every number goes to FormatNumber.
    const wchar_t* m_glyphs;
    /// Integer digits a number may have and still be written without a
    /// group separator.
    unsigned int m_ungroupedDigits;
    const std::wstring* m_positiveSign;
    const std::wstring* m_negativeSign;
    const std::wstring* m_negativeZeroSign;
};

inline WholeNumberWriter::WholeNumberWriter(const NumberSettings& s)
    : m_settings(s),
      m_glyphs(s.format == eNFFixedPoint || s.format == eNFNumber ? s.DigitUnits() : nullptr),
      m_ungroupedDigits(0),
      m_positiveSign(s.includePositiveSignInNumber ? &s.positiveSign : nullptr),
      m_negativeSign(s.includeNegativeSignInNumber ? &s.negativeSign : nullptr),
      m_negativeZeroSign(&s.negativeSign)
{
    // The longest number written here has 16 digits (below 2^52).
    constexpr unsigned int kAll = 16;
    const std::vector<int>& sizes = s.groupSizes;
    if (s.format != eNFNumber || sizes.empty() || sizes[0] == 0) {
        m_ungroupedDigits = kAll;
    } else if (sizes[0] > 0) {
        // Grouped from more than the first group's digits, and from at
        // least first group + minimum grouping digits.
        const long long first = sizes[0];
        const long long atLeast = first + s.minimumGroupingDigits;
        const long long ungrouped = atLeast - 1 > first ? atLeast - 1 : first;
        m_ungroupedDigits = static_cast<unsigned int>(ungrouped < kAll ? ungrouped : kAll);
    }
    // A negative first group size stays FormatNumber's.
}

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
    /// Inline: each fraction of a compound notation asks it.
    static void ReduceBinaryFraction(double& numerator, double& denominator)
    {
        // Whole numbers below 2^53 other than zero are halved as integers,
        // which is exact and spares a fmod a step; the rest keep the
        // general loop (zero keeps its sign there). Halving the denominator
        // by * 0.5 gives the same double as / 2.0, without the division.
        constexpr double kTwoToThe53 = 9007199254740992.0;
        if (numerator != 0.0 && std::fabs(numerator) < kTwoToThe53
            && static_cast<double>(static_cast<std::int64_t>(numerator)) == numerator) {
            auto n = static_cast<std::int64_t>(numerator);
            // An odd numerator is in lowest terms already.
            if (n % 2 != 0)
                return;
            // A denominator 2^p with p >= 0, the usual case, is halved
            // min(trailing zero bits of n, p) times at once: the loop below
            // would stop at the first odd numerator or at 1.
            std::uint64_t bits;
            std::memcpy(&bits, &denominator, sizeof bits);
            constexpr std::uint64_t kMantissa = (std::uint64_t{1} << 52) - 1;
            constexpr int kBias = 1023;
            const int biased = static_cast<int>(bits >> 52); // sign bit included: negative fails below
            if ((bits & kMantissa) == 0 && biased >= kBias && biased < 2047) {
                const int zeros = __builtin_ctzll(static_cast<std::uint64_t>(n));
                const int halvings = zeros < biased - kBias ? zeros : biased - kBias;
                bits -= static_cast<std::uint64_t>(halvings) << 52;
                std::memcpy(&denominator, &bits, sizeof bits);
                numerator = static_cast<double>(n >> halvings);
                return;
            }
            while (n % 2 == 0 && denominator > 1.0) {
                n /= 2;
                denominator *= 0.5;
            }
            numerator = static_cast<double>(n);
            return;
        }
        ReduceFractionByDivision(numerator, denominator);
    }

private:
    /// The general halving loop, for numerators the integer way leaves.
    static void ReduceFractionByDivision(double& numerator, double& denominator);
};

} // namespace norvel::platform::core::units
