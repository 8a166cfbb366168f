// Public interface of the core units library NvCoreUnits: dimensions,
// converters, the unit catalogue and global names.
#pragma once

#include "NvUnitsExport.h"

#include <string>

namespace ndp {
/// Design-property view of the catalogue: group and unit type ids as enums.
struct IDesignPropertyUnits {
    enum teGroup : int { eGroupNone = 0 };
    enum teType : int { eTypeNone = 0 };
};
} // namespace ndp

namespace norvel {
namespace platform {
namespace core {
namespace units {

/// Result of the exported operations of both libraries.
enum ErrorCode {
    eEOk = 0,          ///< success
    eEFailed = 1,      ///< invalid argument, unknown id, small buffer, unformattable value
    eEParseFailed = 2, ///< text that could not be parsed or converted
    eENotSet = 3       ///< no formatting or parsing string is set for the symbol
};

/// Numeric formats of a formatter.
enum NumberFormat {
    eNFExponential = 0,
    eNFExponentialLower = 1,
    eNFFixedPoint = 2,
    eNFGeneral = 3,
    eNFGeneralLower = 4,
    eNFNumber = 5,
    eNFFraction = 6
};

/// Unit symbol identifier: variant in bits 20-27, group in bits 12-19,
/// unit type index in bits 0-11, each counted from 1.
typedef int UnitSymbol;

/// Exponents of the seven SI base dimensions of a quantity.
struct NVCOREUNITS_EXPORT DimensionTag {
    int length = 0;
    int mass = 0;
    int time = 0;
    int electricCurrent = 0;
    int temperature = 0;
    int amountOfSubstance = 0;
    int luminousIntensity = 0;

    DimensionTag() = default;
    DimensionTag(int l, int m, int t, int i = 0, int th = 0, int n = 0, int j = 0)
        : length(l), mass(m), time(t), electricCurrent(i), temperature(th),
          amountOfSubstance(n), luminousIntensity(j) {}

    /// Entry k (0 to 6) in the order above; out of range reads 0.
    int operator[](int k) const;
    bool IsZero() const;
    bool operator==(const DimensionTag& other) const;
    bool operator!=(const DimensionTag& other) const { return !(*this == other); }
    DimensionTag operator+(const DimensionTag& other) const;
    DimensionTag operator-(const DimensionTag& other) const;
    DimensionTag operator*(int power) const;
};

/// A quantity: a factor to the coherent SI unit and its dimension.
class NVCOREUNITS_EXPORT GenericConverter {
public:
    explicit GenericConverter(double factor = 1.0, const DimensionTag& tag = DimensionTag());
    GenericConverter(const GenericConverter& other);
    GenericConverter& operator=(const GenericConverter& other);
    GenericConverter& operator=(GenericConverter&& other) noexcept;
    virtual ~GenericConverter();

    /// Base value to this unit. Fails (non-zero) when tag is not this tag.
    virtual int ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const;
    virtual double GetFactor() const;
    /// Value in this unit to base. Fails (non-zero) when tag is not this tag.
    virtual int ConvertToBase(double value, double* out, const DimensionTag& tag) const;

    const DimensionTag& GetDimTag() const { return m_tag; }

    GenericConverter operator*(const GenericConverter& other) const;
    GenericConverter operator/(const GenericConverter& other) const;

protected:
    double m_factor;
    DimensionTag m_tag;
};

/// Converter of one catalogue unit type; offset scales (degree Celsius,
/// degree Fahrenheit) add their offset: base = value * factor + offset.
class NVCOREUNITS_EXPORT UnitConverter : public GenericConverter {
public:
    UnitConverter(int unitId, double factor, double offset, const DimensionTag& tag);
    ~UnitConverter() override;

    int ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const override;
    int ConvertToBase(double value, double* out, const DimensionTag& tag) const override;

    int GetUnitId() const { return m_unitId; }
    double GetOffset() const { return m_offset; }

private:
    int m_unitId;
    double m_offset;
};

/// The process-wide catalogue.
class NVCOREUNITS_EXPORT UnitsConfig {
public:
    static UnitsConfig* GetInstance();

    /// Converter of a unit type id, or of the unit of a symbol id; null if unknown.
    const UnitConverter* FindConverter(int id) const;
    /// First group, in catalogue order, whose unit types carry tag; 0 if none.
    int FindUnitGroup(const DimensionTag& tag) const;
    /// Count-then-fill: with a null out the count is returned, else out is filled.
    int GetUnitGroups(int* out) const;
    int GetUnitTypes(int group, int* out) const;
    int GetUnitSymbols(int type, int* out) const;
    /// Global name of a group, unit type or symbol id; empty if unknown.
    std::wstring GetGlobalName(int id) const;

private:
    UnitsConfig();
    ~UnitsConfig();
    UnitsConfig(const UnitsConfig&) = delete;
    UnitsConfig& operator=(const UnitsConfig&) = delete;
};

/// Static global-name look-ups.
class NVCOREUNITS_EXPORT UnitsUtilities {
public:
    /// length receives a capacity that holds the name and its terminator.
    static ErrorCode GetGlobalNameLength(int id, unsigned int& length);
    static ErrorCode GetGlobalNameLength(NumberFormat format, unsigned int& length);
    static ErrorCode GetGlobalName(int id, wchar_t* buffer, unsigned int capacity);
    static ErrorCode GetGlobalName(NumberFormat format, wchar_t* buffer, unsigned int capacity);

    static ErrorCode GetUnitGroup(const wchar_t* name, ndp::IDesignPropertyUnits::teGroup& group);
    static ErrorCode GetUnitType(const wchar_t* name, ndp::IDesignPropertyUnits::teType& type);
    static ErrorCode GetUnitSymbol(const wchar_t* name, UnitSymbol& symbol);
    static ErrorCode GetNumericFormat(const wchar_t* name, NumberFormat& format);
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel

