// Dimension tags and the two converter classes of the core units library.
#include "NvCoreUnits.h"

namespace norvel::platform::core::units {

// Holds the arithmetic of dimension tags, seven integer exponents each, and of the converters that
// carry one. A converter takes values to and from base units only when the caller's tag equals its
// own. GenericConverter scales by a factor, and UnitConverter also shifts by an offset.
// Conversions return 0 on success and 1 on refusal, leaving the output unwritten when they refuse.
int DimensionTag::operator[](int k) const
{
    switch (k) {
    case 0: return length;
    case 1: return mass;
    case 2: return time;
    case 3: return electricCurrent;
    case 4: return temperature;
    case 5: return amountOfSubstance;
    case 6: return luminousIntensity;
    // An index outside 0 to 6 reads as a zero exponent instead of failing.
    default: return 0;
    }
}

bool DimensionTag::IsZero() const
{
    return length == 0 && mass == 0 && time == 0 && electricCurrent == 0 && temperature == 0
        && amountOfSubstance == 0 && luminousIntensity == 0;
}

bool DimensionTag::operator==(const DimensionTag& o) const
{
    return length == o.length && mass == o.mass && time == o.time
        && electricCurrent == o.electricCurrent && temperature == o.temperature
        && amountOfSubstance == o.amountOfSubstance && luminousIntensity == o.luminousIntensity;
}

// Exponents add when quantities are multiplied: length 1 plus length 1 gives length 2, an area.
DimensionTag DimensionTag::operator+(const DimensionTag& o) const
{
    return DimensionTag(length + o.length, mass + o.mass, time + o.time,
                        electricCurrent + o.electricCurrent, temperature + o.temperature,
                        amountOfSubstance + o.amountOfSubstance,
                        luminousIntensity + o.luminousIntensity);
}

DimensionTag DimensionTag::operator-(const DimensionTag& o) const
{
    return DimensionTag(length - o.length, mass - o.mass, time - o.time,
                        electricCurrent - o.electricCurrent, temperature - o.temperature,
                        amountOfSubstance - o.amountOfSubstance,
                        luminousIntensity - o.luminousIntensity);
}

// Raises the quantity to the power p: length 1 with p = 3 gives length 3, and p = 0 gives the zero
// tag.
DimensionTag DimensionTag::operator*(int p) const
{
    return DimensionTag(length * p, mass * p, time * p, electricCurrent * p, temperature * p,
                        amountOfSubstance * p, luminousIntensity * p);
}

GenericConverter::GenericConverter(double factor, const DimensionTag& tag)
    : m_factor(factor), m_tag(tag)
{
}

GenericConverter::GenericConverter(const GenericConverter& other) = default;
GenericConverter& GenericConverter::operator=(const GenericConverter& other) = default;
GenericConverter& GenericConverter::operator=(GenericConverter&& other) noexcept = default;
GenericConverter::~GenericConverter() = default;

int GenericConverter::ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const
{
    // A zero factor is refused here only, because this direction divides by it.
    if (!out || tag != m_tag || m_factor == 0.0)
        return 1;
    *out = baseValue / m_factor;
    return 0;
}

double GenericConverter::GetFactor() const
{
    return m_factor;
}

int GenericConverter::ConvertToBase(double value, double* out, const DimensionTag& tag) const
{
    if (!out || tag != m_tag)
        return 1;
    *out = value * m_factor;
    return 0;
}

// The result is a plain GenericConverter, so when an operand is a UnitConverter its offset does
// not carry over.
GenericConverter GenericConverter::operator*(const GenericConverter& other) const
{
    return GenericConverter(m_factor * other.GetFactor(), m_tag + other.GetDimTag());
}

// Factors divide while exponents subtract: 1000 with length 1 over 3600 with time 1 gives about
// 0.2778 with length 1, time -1.
GenericConverter GenericConverter::operator/(const GenericConverter& other) const
{
    return GenericConverter(m_factor / other.GetFactor(), m_tag - other.GetDimTag());
}

UnitConverter::UnitConverter(int unitId, double factor, double offset, const DimensionTag& tag)
    : GenericConverter(factor, tag), m_unitId(unitId), m_offset(offset)
{
}

UnitConverter::~UnitConverter() = default;

// The offset is in base units, so it comes off before the division. With factor 5/9 and offset
// 255.372, 273.15 gives 32.
int UnitConverter::ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const
{
    if (!out || tag != m_tag || m_factor == 0.0)
        return 1;
    *out = (baseValue - m_offset) / m_factor;
    return 0;
}

// Inverse of ConvertFromBase, scaling first and then shifting: with factor 1 and offset 273.15,
// 100 becomes 373.15.
int UnitConverter::ConvertToBase(double value, double* out, const DimensionTag& tag) const
{
    if (!out || tag != m_tag)
        return 1;
    *out = value * m_factor + m_offset;
    return 0;
}

} // namespace norvel::platform::core::units
