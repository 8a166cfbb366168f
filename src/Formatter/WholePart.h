// The whole part of a double, as std::trunc gives it (the sign of a zero,
// infinities and NaN included), without the library call that trunc is
// where the target has no rounding instruction. Written for the format
// paths, which split every value they write into whole parts.
#pragma once

#include <cmath>
#include <cstdint>

namespace norvel::platform::core::units {

inline double WholePart(double x)
{
    // From 2^52 on every double is whole; below it the integer conversion
    // truncates exactly, and copysign keeps trunc's sign of a zero.
    constexpr double kTwoToThe52 = 4503599627370496.0;
    return std::fabs(x) < kTwoToThe52 ? std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x) : x;
}

} // namespace norvel::platform::core::units
