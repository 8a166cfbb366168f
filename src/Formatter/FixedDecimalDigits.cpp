// Fixed-point digits by scaling. The product magnitude * 10^d rounds once.
// Below 2^52 its whole part, its fraction and the half after the whole
// part are exact doubles, and rounding is monotonic (in every rounding mode): a product
// below whole + 1/2 comes from an exact value below it, one above from a
// value above it. Only a product that is the half itself leaves the side
// open; std::fma then gives the product's rounding error exactly, and its
// sign tells the side. An error of 0 is a true tie: to_chars decides it.
#include "Formatter/FixedDecimalDigits.h"

#include <cmath>
#include <cstdint>

namespace norvel::platform::core::units::fixeddecimal {

namespace {

constexpr double kPowersOfTen[kMaxDecimals + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Below this a double's whole part, its fraction and the half after its
// whole part are exact doubles.
constexpr double kTwoToThe52 = 4503599627370496.0;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

} // namespace

int Digits(double magnitude, int decimals, char (&digits)[kMaxDigits])
{
    if (decimals < 0 || decimals > kMaxDecimals || !(magnitude >= 0.0))
        return 0;
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    // Also false for infinity.
    if (!(product < kTwoToThe52))
        return 0;
    const double whole = std::floor(product);
    const double fraction = product - whole;

    std::uint64_t scaled = static_cast<std::uint64_t>(whole);
    if (fraction > 0.5) {
        ++scaled;
    } else if (fraction == 0.5) {
        // The product is the half itself; the exact value is on the side
        // of the product's rounding error, unless that is 0 (a true tie).
        const double residual = std::fma(magnitude, scale, -product);
        if (residual > 0.0)
            ++scaled;
        else if (!(residual < 0.0))
            return 0;
    }

    // Written from the right, two digits at a time.
    char* const end = digits + kMaxDigits;
    char* p = end;
    while (scaled >= 100) {
        const unsigned pair = static_cast<unsigned>(scaled % 100);
        scaled /= 100;
        p -= 2;
        p[0] = kDigitPairs[2 * pair];
        p[1] = kDigitPairs[2 * pair + 1];
    }
    if (scaled >= 10) {
        p -= 2;
        p[0] = kDigitPairs[2 * scaled];
        p[1] = kDigitPairs[2 * scaled + 1];
    } else {
        *--p = static_cast<char>('0' + scaled);
    }
    // A value below one keeps one integer digit before its decimals.
    for (char* const first = end - (decimals + 1); p > first;)
        *--p = '0';
    return static_cast<int>(end - p);
}

} // namespace norvel::platform::core::units::fixeddecimal
