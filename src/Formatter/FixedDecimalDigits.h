// The digits of a fixed-point number from an integer-scaled product: the
// common case of Format (a few decimals, a value far from 2^52) without the
// general-purpose conversion. It answers only where its rounding is provably
// the one std::to_chars(fixed, decimals) gives, in any floating-point
// rounding mode; everywhere else it declines and the caller asks to_chars.
//
// Why it is exact: the product magnitude * 10^d rounds once. Below 2^52 its
// whole part, its fraction and the half after the whole part are exact
// doubles, and rounding is monotonic (in every rounding mode): a product
// below whole + 1/2 comes from an exact value below it, one above from a
// value above it. Only a product that is the half itself leaves the side
// open; std::fma then gives the product's rounding error exactly, and its
// sign tells the side. An error of 0 is a true tie: to_chars decides it.
#pragma once

#include <cmath>
#include <cstdint>

namespace norvel::platform::core::units::fixeddecimal {

/// Decimals up to this count are tried; 10^22 is the largest power of ten
/// a double holds exactly.
constexpr int kMaxDecimals = 22;

/// Room that Digits needs in its output: 2^52 has sixteen digits, and a
/// value below one gets zeros up to decimals + 1 digits.
constexpr int kMaxDigits = kMaxDecimals + 1 > 16 ? kMaxDecimals + 1 : 16;

inline constexpr double kPowersOfTen[kMaxDecimals + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// 10^n as std::pow(10.0, n) gives it; from the table where it is exact
/// (pow's result is then exact too), from pow beyond.
inline double PowerOfTen(int n)
{
    return n >= 0 && n <= kMaxDecimals ? kPowersOfTen[n] : std::pow(10.0, n);
}

/// Below this a double's whole part, its fraction and the half after its
/// whole part are exact doubles.
constexpr double kTwoToThe52 = 4503599627370496.0;

/// magnitude * 10^decimals rounded to an integer (to nearest, ties to even,
/// as to_chars rounds its decimals) into scaled. False when it declines:
/// decimals outside 0 to kMaxDecimals, a magnitude that is negative, not
/// finite or whose scaled value reaches 2^52, and a scaled value that is
/// exactly a half (a true tie, left to to_chars). Inline, as the number
/// writer asks it for every value.
inline bool RoundScaled(double magnitude, int decimals, std::uint64_t& scaled)
{
    if (decimals < 0 || decimals > kMaxDecimals || !(magnitude >= 0.0))
        return false;
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    // Also false for infinity.
    if (!(product < kTwoToThe52))
        return false;
    // The conversion truncates, which for a product of 0 or more is its
    // floor, whatever the rounding mode.
    scaled = static_cast<std::uint64_t>(product);
    const double fraction = product - static_cast<double>(scaled);
    if (fraction > 0.5) {
        ++scaled;
    } else if (fraction == 0.5) {
        const double residual = std::fma(magnitude, scale, -product);
        if (residual > 0.0)
            ++scaled;
        else if (!(residual < 0.0))
            return false;
    }
    return true;
}

/// Decimal digits of a scaled value (at least one).
inline int DigitCount(std::uint64_t scaled)
{
    int count = 1;
    for (std::uint64_t limit = 10; count < 20 && scaled >= limit; limit *= 10)
        ++count;
    return count;
}

/// The ASCII digits of RoundScaled's value without a point, ending at the
/// end of digits: the last decimals of them are the fraction and at least
/// one integer digit comes before. Returns the count of digits, or 0 where
/// RoundScaled declines.
int Digits(double magnitude, int decimals, char (&digits)[kMaxDigits]);

} // namespace norvel::platform::core::units::fixeddecimal
