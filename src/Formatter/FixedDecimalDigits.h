// The digits of a fixed-point number from an integer-scaled product: the
// common case of Format (a few decimals, a value far from 2^52) without the
// general-purpose conversion. It answers only where its rounding is provably
// the one std::to_chars(fixed, decimals) gives, in any floating-point
// rounding mode; everywhere else it declines and the caller asks to_chars.
#pragma once

namespace norvel::platform::core::units::fixeddecimal {

/// Decimals up to this count are tried; 10^22 is the largest power of ten
/// a double holds exactly.
constexpr int kMaxDecimals = 22;

/// Room that Digits needs in its output: 2^52 has sixteen digits, and a
/// value below one gets zeros up to decimals + 1 digits.
constexpr int kMaxDigits = kMaxDecimals + 1 > 16 ? kMaxDecimals + 1 : 16;

/// Writes the ASCII digits of magnitude rounded to decimals decimals (to
/// nearest, ties to even, as to_chars does), without a point, so that they
/// end at the end of digits: the last decimals of them are the fraction and
/// at least one integer digit comes before. Returns the count of digits, or
/// 0 when it declines: decimals outside 0 to kMaxDecimals, a magnitude that
/// is negative, not finite or whose scaled value reaches 2^52, and a scaled
/// value that is exactly a half (a true tie, left to to_chars).
int Digits(double magnitude, int decimals, char (&digits)[kMaxDigits]);

} // namespace norvel::platform::core::units::fixeddecimal
