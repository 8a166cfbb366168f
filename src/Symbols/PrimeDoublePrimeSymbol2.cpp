// Feet-and-inches symbol: splitting, fractions, layouts and host patterns.
#include "Symbols/PrimeDoublePrimeSymbol2.h"

#include <cmath>

namespace norvel {
namespace platform {
namespace core {
namespace units {

namespace {
const unsigned kWholeNumber = 1;
const unsigned kNegativeZero = 2;
const int kInch = 0x2016;

bool isInchOnly(int symbolId)
{
    return symbolId == feetinches::eInchFraction || symbolId == feetinches::eInchDashFraction;
}

// a·factor + |b| with the sign of the whole quantity carried by a.
double signedCompound(double a, double factor, double b)
{
    return a >= 0 ? a * factor + std::fabs(b) : a * factor - std::fabs(b);
}
} // namespace

namespace feetinches {

double majorFactor(int unit)
{
    return unit == kInch ? 12.0 : 60.0;
}

Split split(double value, int precision, bool hasFeet, bool fraction, double factor)
{
    Split s;
    s.majorFlags = kWholeNumber | (value < 0 ? kNegativeZero : 0u);
    double v;
    if (fraction) {
        s.denominator = std::ldexp(1.0, precision);
        const double half = 0.5 / s.denominator;
        v = value > 0 ? value + half : value - half;
    } else {
        // Guards against representation error only: the rounding to the
        // precision is FormatNumber's, so the minor part never carries.
        const double guard = 1.0 / (2.0 * std::pow(10.0, precision + 5));
        v = value > 0 ? value + guard : value - guard;
    }
    if (hasFeet) {
        s.major = std::trunc(v / factor);
        s.minor = std::fabs(v - s.major * factor);
    } else {
        s.minor = v;
    }
    return s;
}

Fraction splitFraction(double minor, double denominator)
{
    Fraction f;
    f.whole = std::trunc(minor);
    f.numerator = std::trunc((minor - f.whole) * denominator);
    f.denominator = denominator;
    f.showWhole = f.numerator == 0 || f.whole != 0;
    if (f.numerator == 0)
        return f;
    // The sign is shown once, on the whole part when there is one.
    if (f.whole < 0 && f.numerator < 0)
        f.numerator = -f.numerator;
    // Halving stops at an odd numerator; a non-finite one ends the loop at
    // once since its remainder is not 0.
    while (std::fmod(f.numerator, 2.0) == 0.0 && f.denominator > 1.0) {
        f.numerator /= 2.0;
        f.denominator /= 2.0;
    }
    return f;
}

int lastPartIndex(int symbolId, int layout)
{
    switch (symbolId) {
    case eFootInch:
    case eFootDashInch:
    case eMinuteSecond:
        return layout == 0 ? 1 : -1;
    case eFootInchFraction:
    case eFootDashInchFraction:
        return layout >= 0 && layout <= 2 ? layout + 1 : -1;
    case eInchFraction:
    case eInchDashFraction:
        return layout >= 0 && layout <= 2 ? layout : -1;
    default:
        return -1;
    }
}

bool total(int symbolId, int layout, const std::vector<double>& x, double& result)
{
    const int last = lastPartIndex(symbolId, layout);
    if (last < 0 || x.size() < static_cast<size_t>(last) + 1)
        return false;
    if (!isInchOnly(symbolId)) {
        const double factor = symbolId == eMinuteSecond ? 60.0 : 12.0;
        switch (layout) {
        case 0:
            result = signedCompound(x[0], factor, x[1]);
            return true;
        case 1:
            if (x[2] == 0)
                return false;
            result = signedCompound(x[0], factor, x[1] / x[2]);
            return true;
        case 2:
            if (x[3] == 0)
                return false;
            result = signedCompound(x[0], factor, x[1] + x[2] / x[3]);
            return true;
        }
        return false;
    }
    switch (layout) {
    case 0:
        result = x[0];
        return true;
    case 1:
        if (x[1] == 0)
            return false;
        result = x[0] / x[1];
        return true;
    case 2:
        if (x[2] == 0)
            return false;
        result = signedCompound(x[0], 1.0, x[1] / x[2]);
        return true;
    }
    return false;
}

bool deriveFractionPatterns(bool hasFeet, const Pattern& p0, Pattern& p1, Pattern& p2)
{
    const std::wstring slash(L"/");
    const std::wstring space(L" ");
    if (hasFeet) {
        if (p0.parts.size() != 2 || (p0.texts.size() != 2 && p0.texts.size() != 3))
            return false;
        const bool feetFirst = p0.parts[0] == 0 && p0.parts[1] == 1;
        const bool inchesFirst = p0.parts[0] == 1 && p0.parts[1] == 0;
        if (!feetFirst && !inchesFirst)
            return false;
        const std::wstring& t0 = p0.texts[0];
        const std::wstring& t1 = p0.texts[1];
        if (feetFirst) {
            p1.texts = {t0, t1, slash};
            p1.parts = {0, 1, 2};
            p2.texts = {t0, t1, space, slash};
            p2.parts = {0, 1, 2, 3};
        } else {
            p1.texts = {t0, slash, t1};
            p1.parts = {1, 2, 0};
            p2.texts = {t0, space, slash, t1};
            p2.parts = {1, 2, 3, 0};
        }
        if (p0.texts.size() == 3) {
            p1.texts.push_back(p0.texts[2]);
            p2.texts.push_back(p0.texts[2]);
        }
        return true;
    }
    if (p0.parts.size() != 1 || p0.parts[0] != 0 || p0.texts.empty() || p0.texts.size() > 2)
        return false;
    p1.texts = {p0.texts[0], slash};
    p1.parts = {0, 1};
    p2.texts = {p0.texts[0], space, slash};
    p2.parts = {0, 1, 2};
    if (p0.texts.size() == 2) {
        p1.texts.push_back(p0.texts[1]);
        p2.texts.push_back(p0.texts[1]);
    }
    return true;
}

} // namespace feetinches

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
