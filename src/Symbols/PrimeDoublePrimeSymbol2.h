// Feet-and-inches (and minutes-and-seconds) symbol: writes a length as
// 2'6.50" or 2'6 1/2", inches alone with a binary fraction, or a duration as
// 1'30.25", and reads such values back through host symbol strings in
// several part layouts.
#pragma once

#include "Symbols/GenericSymbol2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

class WholeNumberWriter;

namespace feetinches {

/// Symbol identifiers served by PrimeDoublePrimeSymbol2.
enum : int {
    eFootInch = 0x502016,
    eFootDashInch = 0x602016,
    eFootInchFraction = 0x702016,
    eFootDashInchFraction = 0x802016,
    eInchFraction = 0x902016,
    eInchDashFraction = 0xA02016,
    eMinuteSecond = 0x52C001
};

/// A value cut into its major (feet, minutes) and minor (inches, seconds)
/// numbers, ready to be written.
struct Split {
    double major = 0.0;       ///< whole feet or minutes, truncated toward zero
    double minor = 0.0;       ///< the rest; a magnitude when there is a major part
    unsigned majorFlags = 0;  ///< number flags for the major part
    double denominator = 1.0; ///< largest binary denominator (fraction symbols)
};

/// The minor part of a fraction symbol as whole, numerator and denominator.
struct Fraction {
    double whole = 0.0;
    double numerator = 0.0;  ///< reduced; 0 when the value is a whole number
    double denominator = 1.0;
    bool showWhole = true;   ///< false for a pure fraction such as 1/2
};

/// The parts of a fraction symbol as whole numbers: what split, then
/// splitFraction and the reduction of the fraction give, worked out on
/// integers. The parts are magnitudes; the sign is the rounded value's.
struct WholeParts {
    std::uint64_t major = 0;       ///< whole feet (0 without a major part)
    std::uint64_t whole = 0;       ///< whole inches
    std::uint64_t numerator = 0;   ///< reduced; 0 when the inches are whole
    std::uint64_t denominator = 1; ///< reduced
    bool negative = false;         ///< the rounded value is below zero
};

/// split and splitFraction of a fraction symbol on integers. False where
/// the integer way cannot promise their result: a precision outside 0 to
/// 52, a value that is not finite, or one of 2^53 sixteenths (in general,
/// 2^53 units of the denominator) or more.
bool splitWhole(double value, int precision, bool hasFeet, unsigned int majorFactor, WholeParts& parts);

/// 12 for the inch, 60 for the second (minutes and seconds).
double majorFactor(int unit);

/// Splits value (in the symbol's unit) at the given decimal precision.
Split split(double value, int precision, bool hasFeet, bool fraction, double majorFactor);

/// Cuts a minor part, already rounded to a multiple of 1/denominator, into
/// whole and reduced fraction.
Fraction splitFraction(double minor, double denominator);

/// Highest part index of a layout, -1 when the symbol has no such layout.
int lastPartIndex(int symbolId, int layout);

/// Total in the unit of the numbers read through a layout. values holds at
/// least lastPartIndex(symbolId, layout) + 1 numbers in list order. False for
/// an unsupported layout, too few numbers or a zero denominator.
bool total(int symbolId, int layout, const std::vector<double>& values, double& result);

/// One host pattern: literal texts and the part read in each numeric slot.
struct Pattern {
    std::vector<std::wstring> texts;
    std::vector<int> parts;
};

/// Derives the fraction layouts 1 and 2 from a validated layout-0 pattern
/// of a fraction symbol. False when the pattern does not have the shape of
/// layout 0.
bool deriveFractionPatterns(bool hasFeet, const Pattern& layout0, Pattern& layout1,
                            Pattern& layout2);

} // namespace feetinches

/// Feet and inches (or minutes and seconds) with the ASCII prime after the
/// major part and the ASCII quotation mark after the minor part. The symbol
/// text is its display name only; Format writes marks, not the text.
class PrimeDoublePrimeSymbol2 : public GenericSymbol2 {
public:
    /// symbolId: the full symbol identifier; it selects the part layouts.
    /// hasFeet: a major part is written; fraction: the minor part is a
    /// whole number and a binary fraction; dash: '-' follows the prime and
    /// joins whole inches to their fraction.
    PrimeDoublePrimeSymbol2(const QString& text, int symbolId, bool hasFeet, bool fraction,
                            bool dash);

    int GetSymbolId() const { return m_symbolId; }
    bool HasFeet() const { return m_hasFeet; }
    bool HasFraction() const { return m_fraction; }
    bool HasDash() const { return m_dash; }

    int Format(double value, const DimensionTag& dimension, wchar_t* buffer,
               unsigned int capacity, UnitsFormatterImp& formatter) const override;
    /// Part 0 of a feet symbol is the whole feet; every other part, and
    /// every part of an inch-only symbol, is the minor part, without marks.
    int FormatPart(int part, double value, const DimensionTag& dimension, wchar_t* buffer,
                   unsigned int capacity, UnitsFormatterImp& formatter) const override;
    int ParseParts(TokenList& tokens, int layout) const override;
    int GetLastPartIndex(int layout) const override;
    /// The layout-0 custom symbol, and for the fraction symbols two more
    /// that read the host string with a fraction or a whole-and-fraction.
    int CreateCustomSymbols(std::vector<CustomSymbol*>& out,
                            const std::vector<std::wstring>& texts,
                            const std::vector<int>& parts) const override;

private:
    /// The longest text of small parts: 99'-99-99/99" and its terminator.
    static constexpr unsigned int kSmallRoom = 16;
    /// Whether writeSmall writes what the general way would.
    static bool writesSmall(const WholeNumberWriter& whole, const feetinches::WholeParts& parts,
                            unsigned int capacity);
    /// A fraction symbol's text from parts of two digits at most, written
    /// in one go; the characters written with the terminator.
    int writeSmall(const WholeNumberWriter& whole, const feetinches::WholeParts& parts, wchar_t* buffer,
                   wchar_t separator) const;
    /// Converts into the symbol's unit; -1 or -c on failure, 0 otherwise.
    int InUnit(double value, const DimensionTag& dimension, double& inUnit) const;
    /// Converts and splits; -1 or -c on failure, 0 otherwise.
    int Prepare(double value, const DimensionTag& dimension, const UnitsFormatterImp& formatter,
                feetinches::Split& split) const;

    int m_symbolId;
    bool m_hasFeet;
    bool m_fraction;
    bool m_dash;
};

} // namespace norvel::platform::core::units
