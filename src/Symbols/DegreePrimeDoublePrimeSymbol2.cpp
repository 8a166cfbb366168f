// Degree-minute-second symbol: splitting with carries, bearings, writing.
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"

#include "Formatter/FixedDecimalDigits.h"
#include "Formatter/UnitsFormatterImp.h"
#include "Formatter/WholePart.h"
#include "Parser/NumberSymbol.h"

#include <cmath>

namespace norvel::platform::core::units {

namespace {
// Converts a value to degrees, cuts it into degrees, minutes and seconds, and writes these with
// marks or as bare numbers; three numbers can also be read back into one angle. Format and
// FormatPart both take their numbers from dms::split, which settles rounding and carries before
// anything is written. For a bearing, Format first passes the angle through dms::toBearing and
// splits the angle within the quadrant instead. ParseParts goes the other way, through dms::total.
const unsigned kWholeNumber = eFWholeNumber;
const unsigned kNegativeZero = eFNegativeZero;
const int kDegree = 0x8002;

unsigned int room(unsigned int capacity, unsigned int pos)
{
    // Unsigned subtraction would wrap to a huge capacity if pos passed the end, so that case gives
    // 0.
    return pos < capacity ? capacity - pos : 0;
}

// Seconds with the decimals that precision 5 and more ask for. The
// formatter's own precision is left alone: copies of one formatter may
// write on other threads meanwhile.
int writeDecimalSeconds(const UnitsFormatterImp& formatter, const dms::Split& s, wchar_t* buffer,
                        unsigned int capacity)
{
    return formatter.FormatNumber(s.seconds, buffer, capacity, 0, s.secondDecimals);
}

// Only compared with one half: the sign of a zero result (where modf would
// keep x's) and an infinite x (NaN here, 0 from modf) compare the same.
double fractionalPart(double x)
{
    return x - WholePart(x);
}
} // namespace

namespace dms {

Split split(double a, int p)
{
    Split s;
    // The sign is taken from a, not from the guarded v below: zero takes the minus branch there
    // and would otherwise be flagged as negative.
    s.degreeFlags = kWholeNumber | (a < 0 ? kNegativeZero : 0u);
    // Guards against representation error, well below the last decimal.
    const double guard = 1.0 / (2.0 * fixeddecimal::PowerOfTen(p + 5));
    // The guard pushes away from zero. 12.7 is stored slightly low, so its fraction times 60 gives
    // 41.99999999999996; without the guard the minutes would be cut to 41 instead of 42.
    const double v = a > 0 ? a + guard : a - guard;
    double d = WholePart(v);
    const double m = std::fabs(v - d) * 60.0;
    // m is 0 or more, where the floor is the whole part.
    double minutes = WholePart(m);
    double seconds = (m - minutes) * 60.0;
    // A carry moves the degrees away from zero.
    auto carry = [&]() { d = v >= 0 ? d + 1 : d - 1; };

    if (p <= 0) {
        if (minutes >= 30)
            carry();
    } else if (p <= 2) {
        // 12.995 has 59 minutes and 42 seconds, so the minutes reach 60, return to 0 and the
        // degrees become 13.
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
            // Adding one half does not change what is later rounded: 30.6 becomes 31.1 and still
            // shows 31. Only 59.5 and above reach 60 and start the carry.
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
        const double scale = fixeddecimal::PowerOfTen(q);
        // The fraction beyond the last decimal kept. At precision 5, 59.97 seconds give 9.7 and so
        // 0.7; adding 0.05 makes 60.02, which wraps to 0.02 and adds a minute.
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
    // fmod keeps the sign of its argument, so one turn added or taken off is enough to land above
    // -180 and up to 180. 270 becomes -90 and -180 becomes 180, giving each direction a single
    // value for the exact tests below.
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
        // The angle is measured from the north or south axis, not from east: 30 gives N 60 E, 150
        // gives N 60 W, -30 gives S 60 E and -150 gives S 60 W.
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
    // Minutes and seconds count by magnitude and follow the sign of the degrees: -12, 30, 0 gives
    // -12.5, not -11.5.
    return x1 >= 0 ? x1 + std::fabs(x2) / 60 + std::fabs(x3) / 3600
                   : x1 - std::fabs(x2) / 60 - std::fabs(x3) / 3600;
}

} // namespace dms

DegreePrimeDoublePrimeSymbol2::DegreePrimeDoublePrimeSymbol2(const QString& text, bool surveyor,
                                                             bool degreeSign)
    : GenericSymbol2(text, kDegree, 0), m_surveyor(surveyor), m_degreeSign(degreeSign)
{
}

int DegreePrimeDoublePrimeSymbol2::Format(double value, const DimensionTag& dimension,
                                          wchar_t* buffer, unsigned int capacity,
                                          UnitsFormatterImp& formatter) const
{
    if (!buffer)
        return -1;
    double a = 0;
    const int converted = ValueInUnit(GetConverter(), value, dimension, a);
    if (converted != 0)
        return converted;
    // Infinity and NaN have no degrees, minutes and seconds to write.
    if (!std::isfinite(a))
        return -1;

    unsigned int pos = 0;
    wchar_t side = 0;
    if (m_surveyor) {
        dms::Bearing bearing;
        if (!dms::toBearing(a, bearing) || capacity < 2)
            return -1;
        if (!bearing.quadrant) {
            buffer[0] = bearing.side;
            buffer[1] = 0;
            return 2;
        }
        buffer[0] = bearing.quadrant;
        buffer[1] = L' ';
        pos = 2;
        // From here on the angle lies between 0 and 90, so the split never flags it as negative;
        // the letters carry the direction.
        a = bearing.angle;
        side = bearing.side;
    }

    const int p = formatter.GetNumberDecimalPrecision();
    const dms::Split s = dms::split(a, p);
    const WholeNumberWriter whole(formatter.GetNumberSettings());
    int n = whole.Write(s.degrees, buffer + pos, room(capacity, pos), s.degreeFlags);
    if (n <= 0)
        return n;
    pos += static_cast<unsigned int>(n);
    // The mark takes the place of the terminator counted in n, so pos stays the number of
    // characters written. For 12°30'15" it goes 3, 6, 9, and the result is 10.
    buffer[pos - 1] = m_degreeSign ? L'\u00B0' : L'd';
    if (p >= 1) {
        n = whole.Write(s.minutes, buffer + pos, room(capacity, pos), kWholeNumber);
        if (n <= 0)
            return n;
        pos += static_cast<unsigned int>(n);
        buffer[pos - 1] = L'\'';
    }
    if (p >= 3) {
        if (p >= 5)
            n = writeDecimalSeconds(formatter, s, buffer + pos, room(capacity, pos));
        else
            n = whole.Write(s.seconds, buffer + pos, room(capacity, pos), kWholeNumber);
        if (n <= 0)
            return n;
        pos += static_cast<unsigned int>(n);
        buffer[pos - 1] = L'"';
    }

    if (m_surveyor) {
        // Space for the blank, the side letter and the terminator. N 60° E has pos at 5 here and
        // returns 8.
        if (capacity < pos + 3)
            return -1;
        buffer[pos] = L' ';
        buffer[pos + 1] = side;
        buffer[pos + 2] = 0;
        return static_cast<int>(pos) + 3;
    }
    if (capacity < pos + 1)
        return -1;
    buffer[pos] = 0;
    return static_cast<int>(pos) + 1;
}

int DegreePrimeDoublePrimeSymbol2::FormatPart(int part, double value,
                                              const DimensionTag& dimension, wchar_t* buffer,
                                              unsigned int capacity,
                                              UnitsFormatterImp& formatter) const
{
    if (!buffer || m_surveyor)
        return -1;
    double a = 0;
    const int converted = ValueInUnit(GetConverter(), value, dimension, a);
    if (converted != 0)
        return converted;
    // Infinity and NaN have no degrees, minutes and seconds to write.
    if (!std::isfinite(a))
        return -1;
    const int p = formatter.GetNumberDecimalPrecision();
    // Each call splits the whole angle again, so the parts agree only while value and precision
    // stay the same. At precision 3, 12.9999 gives 13, 0 and 0 over the three calls.
    const dms::Split s = dms::split(a, p);
    if (part == 0)
        return formatter.FormatNumber(s.degrees, buffer, capacity, s.degreeFlags);
    if (p <= 2) {
        // Parts the precision leaves out are written as 0.
        const double shown = part == 1 && p >= 1 ? s.minutes : 0.0;
        return formatter.FormatNumber(shown, buffer, capacity, kWholeNumber);
    }
    if (part == 1)
        return formatter.FormatNumber(s.minutes, buffer, capacity, kWholeNumber);
    if (part != 2)
        return -1;
    if (p >= 5)
        return writeDecimalSeconds(formatter, s, buffer, capacity);
    return formatter.FormatNumber(s.seconds, buffer, capacity, kWholeNumber);
}

int DegreePrimeDoublePrimeSymbol2::ParseParts(TokenList& tokens, int layout) const
{
    if (layout != 0 || tokens.size() < 3)
        return kRefuse;
    double x[3];
    TokenList::iterator it = tokens.begin();
    for (double& value : x) {
        const NumberSymbol* number = TokenAs<const NumberSymbol>(it);
        if (!number)
            return kRefuse;
        value = number->GetValue();
        ++it;
    }
    // The iterator now stands just past the third number, marking the end of what was read; tokens
    // after it may remain, as the size check asks only for a minimum.
    return ReplaceWithResult(GetConverter(), tokens, it, dms::total(x[0], x[1], x[2]));
}

int DegreePrimeDoublePrimeSymbol2::GetLastPartIndex(int layout) const
{
    // The index 2 makes a custom symbol over this one supply exactly three parts; -1 for another
    // layout makes its validation fail.
    return layout == 0 ? 2 : -1;
}

} // namespace norvel::platform::core::units
