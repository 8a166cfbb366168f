// Fixed-point digits by scaling: the rounding is RoundScaled's (see the
// header for why it is exact); here the scaled value becomes ASCII digits.
#include "Formatter/FixedDecimalDigits.h"

namespace norvel::platform::core::units::fixeddecimal {

int Digits(double magnitude, int decimals, char (&digits)[kMaxDigits])
{
    std::uint64_t scaled = 0;
    if (!RoundScaled(magnitude, decimals, scaled))
        return 0;
    // A value below one keeps one integer digit before its decimals.
    const int count = DigitCount(scaled) > decimals + 1 ? DigitCount(scaled) : decimals + 1;
    char* p = digits + kMaxDigits;
    for (int k = 0; k < count; ++k, scaled /= 10)
        *--p = static_cast<char>('0' + scaled % 10);
    return count;
}

} // namespace norvel::platform::core::units::fixeddecimal
