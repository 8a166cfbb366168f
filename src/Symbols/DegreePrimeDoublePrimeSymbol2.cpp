// Degree-minute-second symbol: splitting with carries, bearings, writing.
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"

#include <cmath>

namespace norvel {
namespace platform {
namespace core {
namespace units {

namespace {
const unsigned kWholeNumber = 1;
const unsigned kNegativeZero = 2;

double fractionalPart(double x)
{
    double whole;
    return std::modf(x, &whole);
}
} // namespace

namespace dms {

Split split(double a, int p)
{
    Split s;
    s.degreeFlags = kWholeNumber | (a < 0 ? kNegativeZero : 0u);
    // Guards against representation error, well below the last decimal.
    const double guard = 1.0 / (2.0 * std::pow(10.0, p + 5));
    const double v = a > 0 ? a + guard : a - guard;
    double d = std::trunc(v);
    const double m = std::fabs(v - d) * 60.0;
    double minutes = std::floor(m);
    double seconds = (m - minutes) * 60.0;
    // A carry moves the degrees away from zero.
    auto carry = [&]() { d = v >= 0 ? d + 1 : d - 1; };

    if (p <= 0) {
        if (minutes >= 30)
            carry();
    } else if (p <= 2) {
        if (seconds >= 30) {
            minutes += 1;
            if (minutes >= 60) {
                minutes = 0;
                carry();
            }
        }
    } else if (p <= 4) {
        // FormatNumber writes the seconds with zero decimals and rounds
        // them; the carry is made here so that 60 never shows.
        if (fractionalPart(seconds) >= 0.5) {
            seconds += 0.5;
            if (seconds >= 60) {
                seconds = 0;
                minutes += 1;
                if (minutes >= 60) {
                    minutes = 0;
                    carry();
                }
            }
        }
    } else {
        const int q = p - 4;
        s.secondDecimals = q;
        const double scale = std::pow(10.0, q);
        const double g = fractionalPart(fractionalPart(seconds) * scale);
        if (g >= 0.5) {
            seconds += 1.0 / (2.0 * scale);
            if (seconds >= 60) {
                seconds -= 60;
                minutes += 1;
                if (minutes >= 60) {
                    minutes -= 60;
                    carry();
                }
            }
        }
    }
    s.degrees = d;
    s.minutes = minutes;
    s.seconds = seconds;
    return s;
}

bool toBearing(double degrees, Bearing& b)
{
    if (!std::isfinite(degrees))
        return false;
    double a = std::fmod(degrees, 360.0);
    if (a <= -180)
        a += 360;
    else if (a > 180)
        a -= 360;
    b = Bearing();
    if (a == 0) {
        b.side = L'E';
    } else if (a == 90) {
        b.side = L'N';
    } else if (a == -90) {
        b.side = L'S';
    } else if (a == 180) {
        b.side = L'W';
    } else if (a > 0 && a < 90) {
        b.quadrant = L'N';
        b.angle = 90 - a;
        b.side = L'E';
    } else if (a > 90) {
        b.quadrant = L'N';
        b.angle = a - 90;
        b.side = L'W';
    } else if (a > -90) {
        b.quadrant = L'S';
        b.angle = a + 90;
        b.side = L'E';
    } else {
        b.quadrant = L'S';
        b.angle = -90 - a;
        b.side = L'W';
    }
    return true;
}

double total(double x1, double x2, double x3)
{
    return x1 >= 0 ? x1 + std::fabs(x2) / 60 + std::fabs(x3) / 3600
                   : x1 - std::fabs(x2) / 60 - std::fabs(x3) / 3600;
}

} // namespace dms

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
