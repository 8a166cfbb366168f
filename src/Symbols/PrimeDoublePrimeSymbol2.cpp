// Feet-and-inches symbol: splitting, fractions, layouts and host patterns.
#include "Symbols/PrimeDoublePrimeSymbol2.h"

#include "CoreUnits/UnitIdLayout.h"
#include "Formatter/FixedDecimalDigits.h"
#include "Formatter/UnitsFormatterImp.h"
#include "Formatter/WholePart.h"
#include "Parser/NumberSymbol.h"
#include "Symbols/CustomSymbol.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace norvel::platform::core::units {

namespace {
const unsigned kWholeNumber = eFWholeNumber;
const unsigned kNegativeZero = eFNegativeZero;
const int kInch = 0x2016;

bool hasFractionLayouts(int symbolId)
{
    return symbolId == feetinches::eFootInchFraction || symbolId == feetinches::eFootDashInchFraction
        || symbolId == feetinches::eInchFraction || symbolId == feetinches::eInchDashFraction;
}

unsigned int room(unsigned int capacity, unsigned int pos)
{
    return pos < capacity ? capacity - pos : 0;
}

// A whole number held as magnitude and sign, for the integer way.
struct SignedWhole {
    std::uint64_t magnitude = 0;
    bool negative = false;
};

// The minor part of a fraction symbol on the integer way, as splitFraction
// gives it on doubles.
struct WholeFraction {
    SignedWhole whole;
    SignedWhole numerator;
    SignedWhole denominator;
    bool showWhole = true;
};

int writeWhole(const WholeNumberWriter& writer, double value, wchar_t* buffer, unsigned int capacity)
{
    return writer.Write(value, buffer, capacity, kWholeNumber);
}

int writeWhole(const WholeNumberWriter& writer, const SignedWhole& value, wchar_t* buffer,
               unsigned int capacity)
{
    return writer.Write(value.magnitude, value.negative, buffer, capacity, kWholeNumber);
}

bool isZero(double value) { return value == 0; }
bool isZero(const SignedWhole& value) { return value.magnitude == 0; }

// Inches alone keep the sign of the value: on the whole inches, or on the
// numerator of a pure fraction such as -1/2. After feet the inches are a
// magnitude.
WholeFraction wholeFraction(const feetinches::WholeParts& parts, bool hasFeet)
{
    const bool signedInches = !hasFeet && parts.negative;
    WholeFraction f;
    f.whole = {parts.whole, signedInches};
    f.numerator = {parts.numerator, signedInches && parts.whole == 0};
    f.denominator = {parts.denominator, false};
    f.showWhole = parts.numerator == 0 || parts.whole != 0;
    return f;
}

// Writes the minor part of a fraction symbol: the whole inches (unless the
// value is a pure fraction), the separator, then numerator/denominator.
// Returns the characters used including the last terminator, or <= 0. A
// whole number keeps its terminator, so the caller decides what follows.
// Inlined by force: as a call of its own its frame cost a tenth of the
// fraction.
template <typename Fraction>
[[gnu::always_inline]] inline int writeFraction(const WholeNumberWriter& whole, const Fraction& f,
                  wchar_t* buffer, unsigned int capacity, wchar_t separator)
{
    unsigned int pos = 0;
    if (f.showWhole) {
        const int n = writeWhole(whole, f.whole, buffer, capacity);
        if (n <= 0)
            return n;
        pos = static_cast<unsigned int>(n);
        if (isZero(f.numerator))
            return n;
        buffer[pos - 1] = separator;
    }
    int n = writeWhole(whole, f.numerator, buffer + pos, room(capacity, pos));
    if (n <= 0)
        return n;
    pos += static_cast<unsigned int>(n);
    buffer[pos - 1] = L'/';
    n = writeWhole(whole, f.denominator, buffer + pos, room(capacity, pos));
    if (n <= 0)
        return n;
    pos += static_cast<unsigned int>(n);
    return static_cast<int>(pos);
}

bool isInchOnly(int symbolId)
{
    return symbolId == feetinches::eInchFraction || symbolId == feetinches::eInchDashFraction;
}

// a·factor + |b| with the sign of the whole quantity carried by a.
double signedCompound(double a, double factor, double b)
{
    return a >= 0 ? a * factor + std::fabs(b) : a * factor - std::fabs(b);
}

// splitWhole, inlined by force into Format: as a call its parts went through
// memory on the way to the writers.
[[gnu::always_inline]] inline bool splitOnIntegers(double value, int precision, bool hasFeet, unsigned int factor,
                                                   feetinches::WholeParts& parts)
{
    // Below 2^53 units of the denominator the value, its feet and inches
    // and its rounded sixteenths are exact on doubles, and floor(floor(x) / n)
    // is floor(x / n): the integers below give split's parts to the bit.
    constexpr double kTwoToThe53 = 9007199254740992.0;
    constexpr int kMostBits = 52;
    if (precision < 0 || precision > kMostBits || factor == 0)
        return false;
    const std::uint64_t denominator = std::uint64_t{1} << precision;
    const double scale = static_cast<double>(denominator);
    // The rounding of split, to the same double: 0.5 / 2^precision is
    // 2^-(precision + 1) exactly, made from its exponent bits instead of a
    // division that the whole chain would wait for.
    constexpr int kExponentBias = 1023;
    const std::uint64_t halfBits = static_cast<std::uint64_t>(kExponentBias - 1 - precision) << 52;
    double half;
    std::memcpy(&half, &halfBits, sizeof half);
    const double v = value > 0 ? value + half : value - half;
    const double scaled = std::fabs(v) * scale;
    if (!(scaled < kTwoToThe53))
        return false;
    const auto units = static_cast<std::uint64_t>(scaled);
    std::uint64_t inches = units >> precision;
    parts.negative = v < 0;
    parts.major = 0;
    if (hasFeet) {
        // The usual factor as a constant, so that the division is a multiply.
        parts.major = factor == 12 ? inches / 12 : inches / factor;
        inches -= parts.major * factor;
    }
    parts.whole = inches;
    // The numerator is below the denominator, so it has fewer trailing zero
    // bits than the denominator: halving both that often is the reduction.
    std::uint64_t numerator = units & (denominator - 1);
    std::uint64_t reduced = denominator;
    if (numerator != 0) {
        const int zeros = __builtin_ctzll(numerator);
        numerator >>= zeros;
        reduced >>= zeros;
    }
    parts.numerator = numerator;
    parts.denominator = reduced;
    return true;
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
        // 2^precision, exact either way; the shift spares a call.
        s.denominator = precision >= 0 && precision < 63 ? static_cast<double>(std::int64_t{1} << precision)
                                                         : std::ldexp(1.0, precision);
        const double half = 0.5 / s.denominator;
        v = value > 0 ? value + half : value - half;
    } else {
        // Guards against representation error only: the rounding to the
        // precision is FormatNumber's, so the minor part never carries.
        const double guard = 1.0 / (2.0 * fixeddecimal::PowerOfTen(precision + 5));
        v = value > 0 ? value + guard : value - guard;
    }
    if (hasFeet) {
        s.major = WholePart(v / factor);
        s.minor = std::fabs(v - s.major * factor);
    } else {
        s.minor = v;
    }
    return s;
}

bool splitWhole(double value, int precision, bool hasFeet, unsigned int factor, WholeParts& parts)
{
    return splitOnIntegers(value, precision, hasFeet, factor, parts);
}

Fraction splitFraction(double minor, double denominator)
{
    Fraction f;
    f.whole = WholePart(minor);
    f.numerator = WholePart((minor - f.whole) * denominator);
    f.denominator = denominator;
    f.showWhole = f.numerator == 0 || f.whole != 0;
    if (f.numerator == 0)
        return f;
    // The sign is shown once, on the whole part when there is one.
    if (f.whole < 0 && f.numerator < 0)
        f.numerator = -f.numerator;
    NumberFormatter::ReduceBinaryFraction(f.numerator, f.denominator);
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

PrimeDoublePrimeSymbol2::PrimeDoublePrimeSymbol2(const QString& text, int symbolId, bool hasFeet,
                                                 bool fraction, bool dash)
    : GenericSymbol2(text, TypeOf(symbolId), 0),
      m_symbolId(symbolId),
      m_hasFeet(hasFeet),
      m_fraction(fraction),
      m_dash(dash)
{
}

int PrimeDoublePrimeSymbol2::InUnit(double value, const DimensionTag& dimension, double& inUnit) const
{
    const int converted = ValueInUnit(Converter(), value, dimension, inUnit);
    if (converted != 0)
        return converted;
    // Infinity and NaN have no whole feet and no inches to write.
    return std::isfinite(inUnit) ? 0 : -1;
}

int PrimeDoublePrimeSymbol2::Prepare(double value, const DimensionTag& dimension,
                                     const UnitsFormatterImp& formatter,
                                     feetinches::Split& split) const
{
    double v = 0;
    const int converted = InUnit(value, dimension, v);
    if (converted != 0)
        return converted;
    split = feetinches::split(v, formatter.GetNumberDecimalPrecision(), m_hasFeet, m_fraction,
                              feetinches::majorFactor(GetUnit()));
    return 0;
}

int PrimeDoublePrimeSymbol2::Format(double value, const DimensionTag& dimension,
                                    wchar_t* buffer, unsigned int capacity,
                                    UnitsFormatterImp& formatter) const
{
    if (!buffer)
        return -1;
    double v = 0;
    const int converted = InUnit(value, dimension, v);
    if (converted != 0)
        return converted;
    const NumberSettings& settings = formatter.GetNumberSettings();
    const double factor = feetinches::majorFactor(GetUnit());
    const unsigned int majorFlags = kWholeNumber | (v < 0 ? kNegativeZero : 0u);
    const WholeNumberWriter whole(settings);
    const wchar_t separator = m_dash ? L'-' : L' ';

    // Writes the feet and their mark; the position after them, or <= 0.
    auto writeFeet = [&](int n) {
        if (n <= 0)
            return n;
        unsigned int pos = static_cast<unsigned int>(n);
        buffer[pos - 1] = L'\'';
        if (m_dash) {
            if (pos >= capacity)
                return -1;
            buffer[pos++] = L'-';
        }
        return static_cast<int>(pos);
    };
    // Ends the text after the minor part: the inch mark and the terminator.
    auto finish = [&](unsigned int pos, int n) {
        if (n <= 0)
            return n;
        pos += static_cast<unsigned int>(n);
        buffer[pos - 1] = L'"';
        if (pos >= capacity)
            return -1;
        buffer[pos] = 0;
        return static_cast<int>(pos) + 1;
    };

    // A fraction goes the integer way where it can: the double way's chain
    // of divisions and conversions was most of the time of the symbol.
    feetinches::WholeParts parts;
    if (m_fraction && splitOnIntegers(v, settings.precision, m_hasFeet, static_cast<unsigned int>(factor), parts)) {
        if (writesSmall(whole, parts, capacity))
            return writeSmall(whole, parts, buffer, separator);
        int pos = 0;
        if (m_hasFeet) {
            pos = writeFeet(whole.Write(parts.major, parts.negative, buffer, capacity, majorFlags));
            if (pos <= 0)
                return pos;
        }
        const unsigned int at = static_cast<unsigned int>(pos);
        return finish(at, writeFraction(whole, wholeFraction(parts, m_hasFeet), buffer + at, room(capacity, at),
                                        separator));
    }

    const feetinches::Split s = feetinches::split(v, settings.precision, m_hasFeet, m_fraction, factor);
    int pos = 0;
    if (m_hasFeet) {
        pos = writeFeet(whole.Write(s.major, buffer, capacity, s.majorFlags));
        if (pos <= 0)
            return pos;
    }
    const unsigned int at = static_cast<unsigned int>(pos);
    if (m_fraction)
        return finish(at, writeFraction(whole, feetinches::splitFraction(s.minor, s.denominator), buffer + at,
                                        room(capacity, at), separator));
    return finish(at, formatter.FormatNumber(s.minor, buffer + at, room(capacity, at), 0));
}

bool PrimeDoublePrimeSymbol2::writesSmall(const WholeNumberWriter& whole, const feetinches::WholeParts& parts,
                                          unsigned int capacity)
{
    // Two-digit parts of a positive value, written as glyphs alone, fit
    // in kSmallRoom with the marks, separators and terminator, so that none
    // of the general way's checks of the room can fail.
    constexpr std::uint64_t kSmall = 100;
    return !parts.negative && capacity >= kSmallRoom && parts.major < kSmall && parts.whole < kSmall
        && parts.denominator < kSmall && whole.WritesSmallAsGlyphs();
}

int PrimeDoublePrimeSymbol2::writeSmall(const WholeNumberWriter& whole, const feetinches::WholeParts& parts,
                                        wchar_t* buffer, wchar_t separator) const
{
    // The general way's text to the unit: feet and prime (and dash), the
    // whole inches unless the value is a pure fraction, the fraction, the
    // inch mark.
    wchar_t* out = buffer;
    if (m_hasFeet) {
        out += whole.PutSmall(parts.major, out);
        *out++ = L'\'';
        if (m_dash)
            *out++ = L'-';
    }
    const bool showWhole = parts.numerator == 0 || parts.whole != 0;
    if (showWhole)
        out += whole.PutSmall(parts.whole, out);
    if (parts.numerator != 0) {
        if (showWhole)
            *out++ = separator;
        out += whole.PutSmall(parts.numerator, out);
        *out++ = L'/';
        out += whole.PutSmall(parts.denominator, out);
    }
    *out++ = L'"';
    *out = L'\0';
    return static_cast<int>(out - buffer) + 1;
}

int PrimeDoublePrimeSymbol2::FormatPart(int part, double value, const DimensionTag& dimension,
                                        wchar_t* buffer, unsigned int capacity,
                                        UnitsFormatterImp& formatter) const
{
    if (!buffer)
        return -1;
    feetinches::Split s;
    const int prepared = Prepare(value, dimension, formatter, s);
    if (prepared != 0)
        return prepared;
    if (m_hasFeet && part == 0)
        return formatter.FormatNumber(s.major, buffer, capacity, s.majorFlags);
    if (!m_fraction)
        return formatter.FormatNumber(s.minor, buffer, capacity, 0);
    return writeFraction(WholeNumberWriter(formatter.GetNumberSettings()),
                         feetinches::splitFraction(s.minor, s.denominator), buffer,
                         capacity, L' ');
}

int PrimeDoublePrimeSymbol2::ParseParts(TokenList& tokens, int layout) const
{
    const int last = feetinches::lastPartIndex(m_symbolId, layout);
    if (last < 0)
        return kRefuse;
    std::vector<double> values;
    TokenList::iterator it = tokens.begin();
    for (int k = 0; k <= last; ++k, ++it) {
        if (it == tokens.end())
            return kRefuse;
        const NumberSymbol* number = TokenAs<const NumberSymbol>(it);
        if (!number)
            return kRefuse;
        values.push_back(number->GetValue());
    }
    double total = 0;
    if (!feetinches::total(m_symbolId, layout, values, total))
        return kRefuse;
    return ReplaceWithResult(GetConverter(), tokens, it, total);
}

int PrimeDoublePrimeSymbol2::GetLastPartIndex(int layout) const
{
    return feetinches::lastPartIndex(m_symbolId, layout);
}

int PrimeDoublePrimeSymbol2::CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                                                 const std::vector<std::wstring>& texts,
                                                 const std::vector<int>& parts) const
{
    const int standard = CustomSymbol::CreateSingleLayout(this, out, texts, parts);
    if (standard != 0 || !hasFractionLayouts(m_symbolId))
        return standard;

    auto discard = [&out]() {
        for (CustomSymbol* symbol : out)
            delete symbol;
        out.clear();
        return 1;
    };
    feetinches::Pattern fractionOnly, wholeAndFraction;
    if (!feetinches::deriveFractionPatterns(m_hasFeet, feetinches::Pattern{texts, parts},
                                            fractionOnly, wholeAndFraction))
        return discard();
    CustomSymbol* one = CustomSymbol::Create(this, fractionOnly.texts, fractionOnly.parts, 1);
    if (!one)
        return discard();
    out.push_back(one);
    CustomSymbol* two = CustomSymbol::Create(this, wholeAndFraction.texts, wholeAndFraction.parts, 2);
    if (!two)
        return discard();
    out.push_back(two);
    return 0;
}

} // namespace norvel::platform::core::units
