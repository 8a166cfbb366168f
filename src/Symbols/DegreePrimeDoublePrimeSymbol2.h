// Degree-minute-second symbol: writes an angle as degrees, minutes and
// seconds (12°30'15") or as a surveyor's bearing (N 60° E); the formatter's
// decimal precision decides how many parts are written.
#pragma once

#include "Symbols/GenericSymbol2.h"

namespace norvel::platform::core::units {

namespace dms {

/// An angle cut into degrees, minutes and seconds after rounding with
/// carries at a given precision.
struct Split {
    double degrees = 0.0;      ///< carries the sign of the angle
    double minutes = 0.0;      ///< magnitude
    double seconds = 0.0;      ///< magnitude
    unsigned degreeFlags = 0;  ///< number flags for the degrees
    int secondDecimals = 0;    ///< decimals of the seconds (precision 5 and more)
};

/// Splits an angle in degrees at decimal precision p (0 to 99).
Split split(double degrees, int precision);

/// Quadrant of a bearing. A cardinal direction is a letter alone.
struct Bearing {
    wchar_t quadrant = 0; ///< 'N' or 'S'; 0 for a cardinal direction
    wchar_t side = 0;     ///< 'E' or 'W', or the cardinal letter
    double angle = 0.0;   ///< degrees from the north or south axis
};

/// Turns an angle counted counter-clockwise from east into a bearing. False
/// for a value that is not finite.
bool toBearing(double degrees, Bearing& bearing);

/// Degrees of three numbers read as degrees, minutes and seconds; the sign
/// of the degrees is the sign of the whole.
double total(double degrees, double minutes, double seconds);

} // namespace dms

/// Degrees, minutes and seconds, or a surveyor's bearing. Precision 0
/// writes whole degrees, 1 and 2 add minutes, 3 and 4 whole seconds, 5 and
/// more seconds with precision - 4 decimals. The symbol text is its display
/// name only; Format writes marks, not the text.
class DegreePrimeDoublePrimeSymbol2 : public GenericSymbol2 {
public:
    /// surveyor: written as a bearing (N 60° E); degreeSign: the degrees are
    /// followed by the degree sign, else by the letter d.
    DegreePrimeDoublePrimeSymbol2(const QString& text, bool surveyor, bool degreeSign);

    bool IsSurveyor() const { return m_surveyor; }
    bool HasDegreeSign() const { return m_degreeSign; }

    /// Writing seconds with decimals sets the formatter's precision for the
    /// length of the call; it is restored on every path.
    int Format(double value, const DimensionTag& dimension, wchar_t* buffer,
               unsigned int capacity, UnitsFormatterImp& formatter) const override;
    /// Part 0 degrees, 1 minutes, 2 seconds, as bare numbers. A bearing
    /// cannot be written part by part: -1.
    int FormatPart(int part, double value, const DimensionTag& dimension, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int ParseParts(TokenList& tokens, int layout) const override;
    int GetLastPartIndex(int layout) const override;

private:
    bool m_surveyor;
    bool m_degreeSign;
};

} // namespace norvel::platform::core::units
