// Number formatting. The fixed-point and number formats are written from the
// value scaled to an integer (FixedDecimalDigits) wherever that rounding is
// provably to_chars's. Everything else takes its raw text from std::to_chars,
// which does not depend on the process locale and rounds exactly like
// printf, and rewrites it from its last character to its first into the
// formatter's digits, separators and signs, so that group separators can be
// counted off from the decimal point.
#include "Formatter/NumberFormatter.h"

#include "Formatter/FixedDecimalDigits.h"
#include "Formatter/WholePart.h"
#include "NvCoreUnits.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace norvel::platform::core::units {

NumberSettings::NumberSettings()
    : negativeSign(L"-"),
      groupSeparator(L","),
      decimalSeparator(L"."),
      format(eNFNumber),
      precision(2),
      groupSizes{3},
      minimumGroupingDigits(1),
      includePositiveSignInNumber(true),
      includeNegativeSignInNumber(true),
      includePositiveSignInExponent(false),
      includeNegativeSignInExponent(true)
{
    std::wstring glyphs[10];
    for (int k = 0; k < 10; ++k)
        glyphs[k] = std::wstring(1, static_cast<wchar_t>(L'0' + k));
    SetDigits(glyphs);
}

void NumberSettings::SetDigits(const std::wstring (&glyphs)[10])
{
    m_singleUnitDigits = true;
    for (int k = 0; k < 10; ++k) {
        m_digits[k] = glyphs[k];
        m_singleUnitDigits = m_singleUnitDigits && glyphs[k].size() == 1;
        m_digitUnits[k] = glyphs[k].empty() ? L'\0' : glyphs[k][0];
    }
}

const NumberSettings& NumberSettings::Defaults()
{
    static const NumberSettings defaults;
    return defaults;
}

namespace {

// Large enough for "%+.99f" of the largest double (309 integer digits).
constexpr int kRawCapacity = 512;

// Writes the raw text as printf("%+.*<letter>") would: explicit sign, "."
// as decimal point, exponent as letter, sign and at least two digits.
int RawText(double value, int format, int precision, char* raw)
{
    std::chars_format style = std::chars_format::fixed;
    bool upper = false;
    switch (format) {
    case eNFExponential: style = std::chars_format::scientific; upper = true; break;
    case eNFExponentialLower: style = std::chars_format::scientific; break;
    case eNFGeneral: style = std::chars_format::general; upper = true; break;
    case eNFGeneralLower: style = std::chars_format::general; break;
    default: break;
    }
    char* first = raw + 1;
    const std::to_chars_result r = std::to_chars(first, raw + kRawCapacity, value, style, precision);
    if (r.ec != std::errc())
        return -1;
    int length = static_cast<int>(r.ptr - raw);
    if (*first == '-') {
        // Drop the placeholder in front of to_chars's own minus.
        for (int i = 0; i + 1 < length; ++i)
            raw[i] = raw[i + 1];
        --length;
    } else {
        raw[0] = '+';
    }
    if (upper) {
        for (int i = 0; i < length; ++i) {
            if (raw[i] >= 'a' && raw[i] <= 'z')
                raw[i] = static_cast<char>(raw[i] - 'a' + 'A');
        }
    }
    return length;
}

// Emits into the reversed output; false when it would pass the capacity.
inline bool EmitReversed(const std::wstring& text, wchar_t* out, unsigned int capacity, unsigned int& pos)
{
    // Digits, separators and signs are one character as a rule.
    if (text.size() == 1) {
        if (pos >= capacity)
            return false;
        out[pos++] = text[0];
        return true;
    }
    if (text.size() > capacity - pos)
        return false;
    for (std::size_t i = text.size(); i > 0; --i)
        out[pos++] = text[i - 1];
    return true;
}

inline void CopyForward(const std::wstring& text, wchar_t* out)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = text[i];
}

// The fixed-point and number formats written straight from scaled digits,
// left to right into the caller's buffer. Gives the same text, the same
// result and the same capacity rules as the general way below; returns 0
// (nothing written) whenever it does not answer: digits it cannot prove,
// digit glyphs longer than one unit, or a text that does not fit, so that
// every failure keeps the general way's partial output.
// Inlined by force: as a call of its own its frame cost every number about
// a tenth of what it takes.
[[gnu::always_inline]] inline int WriteScaledFixed(const NumberSettings& s, double value, int precision,
                                                   wchar_t* buffer, unsigned int capacity, unsigned int flags)
{
    const wchar_t* glyphs = s.DigitUnits();
    if (!glyphs)
        return 0;
    const bool negative = std::signbit(value);
    std::uint64_t scaled = 0;
    if (!fixeddecimal::RoundScaled(negative ? -value : value, precision, scaled))
        return 0;
    const int significant = fixeddecimal::DigitCount(scaled);
    // A value below one keeps one integer digit before its decimals.
    const int integerDigits = significant > precision ? significant - precision : 1;
    // to_chars's text with the sign in front, as the general way counts it.
    const unsigned int rawLength =
        1u + static_cast<unsigned int>(integerDigits) + (precision > 0 ? 1u + static_cast<unsigned int>(precision) : 0u);
    if (rawLength + 1 > capacity)
        return 0;

    const std::vector<int>& sizes = s.groupSizes;
    bool groupable = s.format == eNFNumber && !sizes.empty() && sizes[0] != 0;
    if (groupable && s.minimumGroupingDigits > 1)
        groupable = integerDigits >= sizes[0] + s.minimumGroupingDigits;
    // Nothing to group within the first group.
    groupable = groupable && integerDigits > sizes[0];
    int separators = 0;
    if (groupable) {
        std::size_t index = 0;
        for (int left = integerDigits; sizes[index] > 0 && left > sizes[index];) {
            left -= sizes[index];
            ++separators;
            if (index + 1 < sizes.size())
                ++index;
        }
    }

    const std::wstring* sign = nullptr;
    if ((flags & eFNegativeZero) && value == 0.0)
        sign = &s.negativeSign;
    else if (negative ? s.includeNegativeSignInNumber : s.includePositiveSignInNumber)
        sign = negative ? &s.negativeSign : &s.positiveSign;
    const unsigned int signLength = sign ? static_cast<unsigned int>(sign->size()) : 0u;
    const unsigned int bodyLength =
        rawLength - 1 - (precision > 0 ? 1u : 0u)
        + static_cast<unsigned int>(separators) * static_cast<unsigned int>(s.groupSeparator.size())
        + (precision > 0 ? static_cast<unsigned int>(s.decimalSeparator.size()) : 0u);
    // The general way checks its count before the sign (the last character
    // it writes) and needs room for the terminator after the text.
    const unsigned int length = bodyLength + signLength;
    if (bodyLength >= capacity || length >= capacity)
        return 0;

    if (signLength)
        CopyForward(*sign, buffer);
    wchar_t* out = buffer + length;
    *out = L'\0';
    if (precision > 0) {
        for (int k = 0; k < precision; ++k, scaled /= 10)
            *--out = glyphs[scaled % 10];
        out -= s.decimalSeparator.size();
        CopyForward(s.decimalSeparator, out);
    }
    if (!groupable) {
        for (int k = 0; k < integerDigits; ++k, scaled /= 10)
            *--out = glyphs[scaled % 10];
        return static_cast<int>(length) + 1;
    }
    std::size_t index = 0;
    int group = sizes[0];
    int inGroup = 0;
    for (int k = 0; k < integerDigits; ++k, scaled /= 10) {
        if (group > 0 && inGroup == group) {
            out -= s.groupSeparator.size();
            CopyForward(s.groupSeparator, out);
            inGroup = 0;
            if (index + 1 < sizes.size())
                ++index;
            group = sizes[index];
        }
        *--out = glyphs[scaled % 10];
        ++inGroup;
    }
    return static_cast<int>(length) + 1;
}

// The general way: to_chars's text rewritten from its last character to its
// first. Kept out of line so that the scaled way's callers do not pay for
// its frame.
int WriteRawText(const NumberSettings& s, double value, int precision, wchar_t* buffer,
                 unsigned int capacity, unsigned int flags)
{
    char raw[kRawCapacity];
    const int rawLength = RawText(value, s.format, precision, raw);
    if (rawLength < 0 || static_cast<unsigned int>(rawLength) + 1 > capacity)
        return -1;

    bool exponential = s.format == eNFExponential || s.format == eNFExponentialLower;
    if (s.format == eNFGeneral || s.format == eNFGeneralLower) {
        const char letter = s.format == eNFGeneral ? 'E' : 'e';
        for (int i = 0; i < rawLength && !exponential; ++i)
            exponential = raw[i] == letter;
    }
    bool groupable = s.format == eNFNumber && !s.groupSizes.empty() && s.groupSizes[0] != 0;
    if (groupable && s.minimumGroupingDigits > 1) {
        // The raw text starts with its sign, then the integer digits.
        int integerDigits = 0;
        for (int i = 1; i < rawLength && raw[i] >= '0' && raw[i] <= '9'; ++i)
            ++integerDigits;
        groupable = integerDigits >= s.groupSizes[0] + s.minimumGroupingDigits;
    }
    // A zero that stands for a negative quantity takes the negative sign in
    // place of the positive one, never beside it.
    const bool negativeZero = (flags & eFNegativeZero) && value == 0.0;

    bool inExponent = exponential;
    bool grouping = groupable && precision == 0;
    std::size_t groupIndex = 0;
    int digitsInGroup = 0;
    unsigned int count = 0; // the running count the capacity is checked against
    unsigned int pos = 0;   // characters of reversed output in buffer

    for (int i = rawLength - 1; i >= 0; --i) {
        const char c = raw[i];
        if (count >= capacity)
            return -1;
        const bool digit = c >= '0' && c <= '9';
        if (grouping && digit && digitsInGroup == s.groupSizes[groupIndex]) {
            if (groupIndex + 1 < s.groupSizes.size())
                ++groupIndex;
            grouping = s.groupSizes[groupIndex] != 0;
            digitsInGroup = 0;
            if (!EmitReversed(s.groupSeparator, buffer, capacity, pos))
                return -1;
            count += static_cast<unsigned int>(s.groupSeparator.size());
        }
        if (digit) {
            if (!EmitReversed(s.Digit(c - '0'), buffer, capacity, pos))
                return -1;
            ++digitsInGroup;
            ++count;
        } else if (c == '+' || c == '-') {
            const bool positive = c == '+';
            if (negativeZero && !inExponent) {
                if (!EmitReversed(s.negativeSign, buffer, capacity, pos))
                    return -1;
                count += static_cast<unsigned int>(s.negativeSign.size());
                continue;
            }
            const bool include = positive ? (inExponent ? s.includePositiveSignInExponent
                                                        : s.includePositiveSignInNumber)
                                          : (inExponent ? s.includeNegativeSignInExponent
                                                        : s.includeNegativeSignInNumber);
            const std::wstring& sign = positive ? s.positiveSign : s.negativeSign;
            if (include) {
                if (!EmitReversed(sign, buffer, capacity, pos))
                    return -1;
                count += static_cast<unsigned int>(sign.size());
            } else {
                ++count;
            }
        } else if (c == '.') {
            if (!EmitReversed(s.decimalSeparator, buffer, capacity, pos))
                return -1;
            count += static_cast<unsigned int>(s.decimalSeparator.size());
            if (groupable) {
                grouping = true;
                groupIndex = 0;
                digitsInGroup = 0;
            }
        } else {
            if (pos >= capacity)
                return -1;
            buffer[pos++] = static_cast<wchar_t>(c);
            ++count;
            if (exponential && (c == 'E' || c == 'e'))
                inExponent = false;
        }
    }

    if (pos >= capacity)
        return -1;
    for (unsigned int a = 0, b = pos; a + 1 < b; ++a, --b)
        std::swap(buffer[a], buffer[b - 1]);
    buffer[pos] = 0;
    return static_cast<int>(pos) + 1;
}

} // namespace

int NumberFormatter::FormatNumber(const NumberSettings& s, double value, wchar_t* buffer, unsigned int capacity,
                                  unsigned int flags, int decimals)
{
    if (!buffer || capacity == 0)
        return -1;
    if (value == 0.0)
        value = 0.0;
    if (s.format == eNFFraction)
        return FormatFraction(s, value, buffer, capacity, flags, decimals);
    if (s.format < 0 || s.format > eNFNumber)
        return -1;

    const int precision = (flags & eFWholeNumber) ? 0 : decimals;
    if (s.format == eNFFixedPoint || s.format == eNFNumber) {
        const int written = WriteScaledFixed(s, value, precision, buffer, capacity, flags);
        if (written > 0)
            return written;
    }
    return WriteRawText(s, value, precision, buffer, capacity, flags);
}

int WholeNumberWriter::WriteGeneral(double value, wchar_t* buffer, unsigned int capacity, unsigned int flags) const
{
    return NumberFormatter::FormatNumber(m_settings, value, buffer, capacity, flags | eFWholeNumber);
}

int NumberFormatter::FormatFraction(const NumberSettings& s, double value, wchar_t* buffer, unsigned int capacity,
                                    unsigned int flags)
{
    return FormatFraction(s, value, buffer, capacity, flags, s.precision);
}

// The parts are written with the default settings: only the precision
// (here decimals) of the caller's settings counts.
int NumberFormatter::FormatFraction(const NumberSettings& /*settings*/, double value, wchar_t* buffer,
                                    unsigned int capacity, unsigned int flags, int decimals)
{
    if (!buffer || capacity == 0)
        return -1;
    const int p = decimals < 0 ? 0 : decimals;
    double d = 1.0;
    for (int k = 0; k < p; ++k)
        d *= 2.0;

    const double x = value > 0 ? value + 0.5 / d : value - 0.5 / d;
    const double w = WholePart(x);
    // Infinity and NaN have no fractional part to show: they are written as
    // a whole part alone, not followed by a "nan" numerator.
    double n = std::isfinite(x) ? WholePart((x - w) * d) : 0.0;

    // The parts are written in the plain defaults (format Number among
    // them), not the caller's settings.
    const NumberSettings& plain = NumberSettings::Defaults();

    unsigned int used = 0;
    if (n == 0.0 || w != 0.0) {
        const int r = FormatNumber(plain, w, buffer, capacity, flags | eFWholeNumber);
        if (r < 1)
            return r;
        buffer[r - 1] = L' ';
        used = static_cast<unsigned int>(r);
    }
    if (n != 0.0) {
        if (w < 0 && n < 0)
            n = -n;
        ReduceBinaryFraction(n, d);
        if (used >= capacity)
            return -1;
        int r = FormatNumber(plain, n, buffer + used, capacity - used, eFWholeNumber);
        if (r < 1)
            return r;
        used += static_cast<unsigned int>(r);
        buffer[used - 1] = L'/';
        if (used >= capacity)
            return -1;
        r = FormatNumber(plain, d, buffer + used, capacity - used, eFWholeNumber);
        if (r < 1)
            return r;
        used += static_cast<unsigned int>(r);
    }
    if (used >= capacity)
        return -1;
    buffer[used] = 0;
    return static_cast<int>(used);
}

void NumberFormatter::ReduceFractionByDivision(double& numerator, double& denominator)
{
    while (std::fmod(numerator, 2.0) == 0.0 && denominator > 1.0) {
        numerator /= 2.0;
        denominator /= 2.0;
    }
}

} // namespace norvel::platform::core::units
