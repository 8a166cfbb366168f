// Degree-minute-second symbol: writes an angle as degrees, minutes and
// seconds (12°30'15") or as a surveyor's bearing (N 60° E); the formatter's
// decimal precision decides how many parts are written.
#pragma once

namespace norvel {
namespace platform {
namespace core {
namespace units {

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

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
