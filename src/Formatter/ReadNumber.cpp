// Eight-state number scanner. The digits are collected as ASCII and turned
// into a double by one correctly rounded conversion, so long inputs neither
// lose precision digit by digit nor overflow the fraction divisor.
#include "Formatter/ReadNumber.h"

#include "Formatter/NumberTokenTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

namespace {

enum State {
    eStart = 1,
    eAfterSign,
    eInteger,
    eAfterPoint,
    eFraction,
    eAfterMark,
    eExponentSign,
    eExponent
};

// Exponent digits beyond this many make no difference to a double but
// would overflow an int.
constexpr int kMaxExponentDigits = 6;

// Digit strings up to this long are integers below 2^53, exact as doubles.
constexpr int kExactDigits = 15;
// Powers of ten as far as a number of kExactDigits digits can need; all are
// exact doubles.
constexpr double kExactPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The group size read when the formatter's sizes group nothing.
constexpr int kTypedGroupSize = 3;

double ToDouble(const std::string& mantissa, int exponentSign, const std::string& exponent)
{
    // Without an exponent the mantissa is read where it is.
    std::string withExponent;
    const std::string* text = &mantissa;
    if (!exponent.empty()) {
        withExponent = mantissa;
        withExponent += 'e';
        if (exponentSign < 0)
            withExponent += '-';
        withExponent += exponent;
        text = &withExponent;
    }
    double value = 0.0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves value alone here; the decimal order of magnitude
        // tells whether the number overflowed or underflowed.
        const std::size_t point = mantissa.find('.');
        const std::string whole = mantissa.substr(0, point);
        long order = 0;
        const std::size_t firstNonZero = whole.find_first_not_of('0');
        if (firstNonZero != std::string::npos) {
            order = static_cast<long>(whole.size() - firstNonZero);
        } else if (point != std::string::npos) {
            const std::size_t lead = mantissa.find_first_not_of('0', point + 1);
            order = lead == std::string::npos ? 0 : -static_cast<long>(lead - point - 1);
        }
        if (!exponent.empty())
            order += exponentSign * std::stol(exponent);
        value = order <= 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return value;
}

// The length of the grouped digits that start with the group separator at
// text, when the formatter's group sizes allow them, else 0: each separator
// followed by digits, and the groups, counted from the last one leftwards,
// exactly as long as the sizes say (the last size repeating; a size of 0
// allows no further separator). "1,5" and "2 1/2" with a space separator are
// no grouped numbers, so the separator is then not part of the number. Sizes
// that group nothing read groups of three, as people type them whatever the
// formatter writes. A number with fewer integer digits (leadingDigits before
// the separator, and the groups) than the minimum grouping asks for is
// written without separators, so one there is not the number's either.
int GroupedLength(const NumberTokenTable& table, const wchar_t* text, int leadingDigits)
{
    std::vector<int> groups;
    int position = 0;
    int length = 0;
    while (table.FindLongest(text + position, length) == eNTGroupSeparator && length > 0) {
        int after = position + length;
        int digits = 0;
        int kind = table.FindLongest(text + after, length);
        while (kind >= 0 && kind <= 9 && length > 0) {
            ++digits;
            after += length;
            kind = table.FindLongest(text + after, length);
        }
        // A separator with no digits after it is no longer the number's.
        if (digits == 0)
            break;
        groups.push_back(digits);
        position = after;
    }
    const std::vector<int>& sizes = table.GroupSizes();
    const bool groupsNothing = sizes.empty() || sizes[0] == 0;
    int integerDigits = leadingDigits;
    for (std::size_t fromRight = 0; fromRight < groups.size(); ++fromRight) {
        const int size = groupsNothing ? kTypedGroupSize : sizes[std::min(fromRight, sizes.size() - 1)];
        if (size == 0 || groups[groups.size() - 1 - fromRight] != size)
            return 0;
        integerDigits += size;
    }
    if (groups.empty())
        return 0;
    const int firstGroup = groupsNothing ? kTypedGroupSize : sizes[0];
    if (integerDigits < firstGroup + table.MinimumGrouping())
        return 0;
    return position;
}

} // namespace

int ReadPlainNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags)
{
    if (!text)
        return 0;
    std::uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool negative = false;
    bool point = false;
    const wchar_t* p = text;
    if (table.PlainClassOf(*p) == NumberTokenTable::ePlainMinus) {
        negative = true;
        ++p;
    }
    // Digits, then optionally the separator and digits: at least one digit
    // on each side, the last followed by the end of the number.
    for (;;) {
        const wchar_t* partStart = p;
        int plain = table.PlainClassOf(*p);
        while (plain >= 0 && plain <= 9) {
            if (++digitCount > kExactDigits)
                return 0;
            digits = digits * 10 + static_cast<std::uint64_t>(plain);
            plain = table.PlainClassOf(*++p);
        }
        if (p == partStart)
            return 0;
        if (point)
            fractionDigits = static_cast<int>(p - partStart);
        if (plain == NumberTokenTable::ePlainEnd)
            break;
        if (plain != NumberTokenTable::ePlainDecimal || point)
            return 0;
        point = true;
        ++p;
    }
    // Both operands are exact doubles (fewer than 2^53, a power of ten up
    // to 1e15), so the one division is the correctly rounded quotient: the
    // double that the scan's conversion of the same digits gives.
    const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    flags = eNSIntegerDigits | (negative ? eNSNegativeSign : 0) | (point ? eNSDecimalSeparator | eNSFractionDigits : 0);
    return static_cast<int>(p - text);
}

namespace {

// The tokenizer asks at every position of the text, and most hold no
// number: only a digit, a sign or the decimal separator starts one. (The
// empty positive sign, matched with length 0, means that no real token
// follows, so nothing can be read here either.)
bool CanStartNumber(int kind, int length)
{
    return kind >= 0 && length >= 0 && kind != eNTGroupSeparator && kind != eNTExponent
        && !(kind == eNTPositiveSign && length == 0);
}

// The scan proper, from the first token (kind, length) at text.
int ScanFrom(const NumberTokenTable& table, const wchar_t* text, int kind, int length, double& value, int& flags);

// The first token of a number at text: kNumberStarts with its kind and
// length, otherwise what both readers answer at once (-1 for a null text,
// 0 for one where no number starts).
constexpr int kNumberStarts = 1;
int FirstNumberToken(const NumberTokenTable& table, const wchar_t* text, int& kind, int& length)
{
    if (!text)
        return -1;
    if (*text == 0)
        return 0;
    length = 0;
    kind = table.FindLongest(text, length);
    return CanStartNumber(kind, length) ? kNumberStarts : 0;
}

} // namespace

int ReadPossibleNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags)
{
    int kind = 0;
    int length = 0;
    const int first = FirstNumberToken(table, text, kind, length);
    if (first != kNumberStarts)
        return first;
    // Most numbers typed are plain digits with or without a fraction.
    if (length == 1 && (kind <= 9 || kind == eNTNegativeSign)) {
        if (const int read = ReadPlainNumber(table, text, value, flags))
            return read;
    }
    return ScanFrom(table, text, kind, length, value, flags);
}

int ScanNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags)
{
    int kind = 0;
    int length = 0;
    const int first = FirstNumberToken(table, text, kind, length);
    return first == kNumberStarts ? ScanFrom(table, text, kind, length, value, flags) : first;
}

namespace {

int ScanFrom(const NumberTokenTable& table, const wchar_t* text, int kind, int length, double& value, int& flags)
{
    int state = eStart;
    int position = 0;
    int consumed = 0;
    int pendingFlags = 0;
    int consumedFlags = 0;
    int sign = 1;
    int exponentSign = 1;
    std::string mantissa;    // digits and '.' as read
    std::string exponent;
    std::size_t mantissaConsumed = 0;
    std::size_t exponentConsumed = 0;

    auto consume = [&](int upTo) {
        consumed = upTo;
        consumedFlags = pendingFlags;
        mantissaConsumed = mantissa.size();
        exponentConsumed = exponent.size();
    };

    bool scanning = true;
    int groupedEnd = -1;  // where the grouped digits end, once checked
    for (;;) {
        const int next = position + length;
        const bool digit = kind >= 0 && kind <= 9;
        // A token of length 0 (the empty positive sign) can only start a
        // number; everywhere else it ends the scan.
        if (length == 0 && !(kind == eNTPositiveSign && state == eStart))
            break;

        switch (state) {
        case eStart:
        case eAfterSign:
            if (digit) {
                mantissa += static_cast<char>('0' + kind);
                pendingFlags |= eNSIntegerDigits;
                position = next;
                consume(position);
                state = eInteger;
            } else if (kind == eNTDecimalSeparator) {
                mantissa += '.';
                pendingFlags |= eNSDecimalSeparator;
                position = next;
                state = eAfterPoint;
            } else if (state == eStart && kind == eNTPositiveSign) {
                pendingFlags |= eNSPositiveSign;
                position = next;
                state = eAfterSign;
            } else if (state == eStart && kind == eNTNegativeSign) {
                pendingFlags |= eNSNegativeSign;
                sign = -1;
                position = next;
                state = eAfterSign;
            } else {
                scanning = false;
            }
            break;
        case eInteger:
            if (digit) {
                mantissa += static_cast<char>('0' + kind);
                position = next;
                consume(position);
            } else if (kind == eNTGroupSeparator) {
                // The first separator checks the groups of the whole integer part.
                if (groupedEnd < 0)
                    groupedEnd = position + GroupedLength(table, text + position, static_cast<int>(mantissa.size()));
                if (position < groupedEnd) {
                    pendingFlags |= eNSGroupSeparator;
                    position = next;
                    consume(position);
                } else {
                    scanning = false;
                }
            } else if (kind == eNTDecimalSeparator) {
                mantissa += '.';
                pendingFlags |= eNSDecimalSeparator;
                position = next;
                consume(position);
                state = eAfterPoint;
            } else if (kind == eNTExponent) {
                position = next;
                state = eAfterMark;
            } else {
                scanning = false;
            }
            break;
        case eAfterPoint:
        case eFraction:
            if (digit) {
                mantissa += static_cast<char>('0' + kind);
                if (state == eAfterPoint)
                    pendingFlags |= eNSFractionDigits;
                position = next;
                consume(position);
                state = eFraction;
            } else if (kind == eNTExponent && (state == eFraction || consumed > 0)) {
                position = next;
                state = eAfterMark;
            } else {
                scanning = false;
            }
            break;
        case eAfterMark:
        case eExponentSign:
        case eExponent:
            if (digit) {
                if (exponent.size() < kMaxExponentDigits || exponent.empty())
                    exponent += static_cast<char>('0' + kind);
                else
                    exponent.back() = '9';  // saturate: already far beyond any double
                // Leading zeros carry no weight; dropping them keeps the cap honest.
                if (exponent.size() > 1 && exponent[0] == '0')
                    exponent.erase(0, 1);
                pendingFlags |= eNSExponentDigits;
                position = next;
                consume(position);
                state = eExponent;
            } else if (state == eAfterMark && kind == eNTPositiveSign) {
                pendingFlags |= eNSExponentPositive;
                position = next;
                state = eExponentSign;
            } else if (state == eAfterMark && kind == eNTNegativeSign) {
                pendingFlags |= eNSExponentNegative;
                exponentSign = -1;
                position = next;
                state = eExponentSign;
            } else {
                scanning = false;
            }
            break;
        }
        if (!scanning || text[position] == 0)
            break;
        kind = table.FindLongest(text + position, length);
        if (kind < 0 || length < 0)
            break;
    }

    if (consumed == 0)
        return 0;
    mantissa.resize(mantissaConsumed);
    exponent.resize(exponentConsumed);
    if (mantissa.empty() || (mantissa.size() == 1 && mantissa[0] == '.'))
        mantissa = "0";
    if (mantissa.back() == '.')
        mantissa.pop_back();
    if (mantissa.front() == '.')
        mantissa.insert(mantissa.begin(), '0');
    const double magnitude = ToDouble(mantissa, exponentSign, exponent);
    value = sign < 0 ? -magnitude : magnitude;
    flags = consumedFlags;
    return consumed;
}

} // namespace

} // namespace norvel::platform::core::units
