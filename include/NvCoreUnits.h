// Public interface of the core units library NvCoreUnits: dimensions,
// converters, the unit catalogue and global names.
#pragma once

#include "NvUnitsExport.h"

#include <string>

namespace ndp {
/// Design-property view of the catalogue: group and unit type ids as enums.
/// Every catalogue id is a valid value; teType names only the units that code
/// refers to directly, any other unit type id converts to it as well.
struct IDesignPropertyUnits {
    /// Unit group ids: group k is k * 0x1000.
    enum teGroup : int {
        eGroupNone = 0,
        eGroupDimensionless = 0x1000,
        eGroupLength = 0x2000,
        eGroupArea = 0x3000,
        eGroupVolume = 0x4000,
        eGroupMass = 0x5000,
        eGroupLinearWeight = 0x6000,
        eGroupAmountOfSubstance = 0x7000,
        eGroupAngle = 0x8000,
        eGroupSolidAngle = 0x9000,
        eGroupAreaDensity = 0xA000,
        eGroupConcentration = 0xB000,
        eGroupPartsPer = 0xC000,
        eGroupElectricCurrent = 0xD000,
        eGroupElectricCharge = 0xE000,
        eGroupCapacitance = 0xF000,
        eGroupBitRate = 0x10000,
        eGroupDensity = 0x11000,
        eGroupUnitWeight = 0x12000,
        eGroupEnergy = 0x13000,
        eGroupVolumetricFlowRate = 0x14000,
        eGroupMassFlowRate = 0x15000,
        eGroupFlowRatePerStroke = 0x16000,
        eGroupForce = 0x17000,
        eGroupLinearForce = 0x18000,
        eGroupFrequency = 0x19000,
        eGroupInductance = 0x1A000,
        eGroupMagneticFluxDensity = 0x1B000,
        eGroupMagneticFlux = 0x1C000,
        eGroupPower = 0x1D000,
        eGroupPowerPerUnitOfVolume = 0x1E000,
        eGroupPowerPerUnitOfMass = 0x1F000,
        eGroupPowerPerUnitOfArea = 0x20000,
        eGroupPressure = 0x21000,
        eGroupForceScale = 0x22000,
        eGroupLinearForceScale = 0x23000,
        eGroupAreaForceScale = 0x24000,
        eGroupLinearMoment = 0x25000,
        eGroupElectricalResistance = 0x26000,
        eGroupElectricConductance = 0x27000,
        eGroupVelocity = 0x28000,
        eGroupComputerStorage = 0x29000,
        eGroupTemperature = 0x2A000,
        eGroupTemperatureRate = 0x2B000,
        eGroupTime = 0x2C000,
        eGroupTorque = 0x2D000,
        eGroupDynamicViscosity = 0x2E000,
        eGroupKinematicViscosity = 0x2F000,
        eGroupAcceleration = 0x30000,
        eGroupVoltage = 0x31000,
        eGroupElectricPotential = 0x32000,
        eGroupLuminousIntensity = 0x33000,
        eGroupIlluminance = 0x34000,
        eGroupLuminousEnergy = 0x35000,
        eGroupLuminousFlux = 0x36000,
        eGroupLuminance = 0x37000,
        eGroupLuminousEmittance = 0x38000,
        eGroupLuminousEfficacy = 0x39000,
        eGroupFriction = 0x3A000,
        eGroupRotationalPointSpringCoefficient = 0x3B000,
        eGroupRotationalLineSpringCoefficient = 0x3C000,
        eGroupHeatTransferCoefficient = 0x3D000,
        eGroupAirflowDensity = 0x3E000,
        eGroupAirflowDividedByVolume = 0x3F000,
        eGroupAirflowDividedByPower = 0x40000,
        eGroupAreaDividedByPower = 0x41000,
        eGroupMomentScale = 0x42000,
        eGroupCoefficientOfThermalExpansion = 0x43000,
        eGroupMagneticFieldIntensity = 0x44000,
        eGroupThermalConductivity = 0x45000,
        eGroupSpecificHeat = 0x46000,
        eGroupPermeability = 0x47000,
        eGroupElectricalResistivity = 0x48000,
        eGroupSpecificHeatOfVaporization = 0x49000
    };
    /// Unit type ids: the group id plus the unit's index in its group.
    enum teType : int {
        eTypeNone = 0,
        eTypeUnitless = 0x1001,
        eTypeMeter = 0x2001,
        eTypeInch = 0x2016,
        eTypeFoot = 0x2017,
        eTypeKilogram = 0x5001,
        eTypeGram = 0x5002,
        eTypeRadian = 0x8001,
        eTypeDegree = 0x8002,
        eTypeGrad = 0x8004,
        eTypeAngleMinute = 0x8008,
        eTypeAngleSecond = 0x8009,
        eTypeNewton = 0x17001,
        eTypeWatt = 0x1D001,
        eTypeSiemens = 0x27001,
        eTypeKelvin = 0x2A001,
        eTypeDegreeCelsius = 0x2A002,
        eTypeDegreeFahrenheit = 0x2A003,
        eTypeDegreeRankine = 0x2A004,
        eTypeSecond = 0x2C001,
        eTypeMinute = 0x2C016,
        eTypeHour = 0x2C017,
        eTypeDay = 0x2C018
    };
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
    eNFExponential = 0,      ///< one digit, precision decimals, exponent: "1.23E03"
    eNFExponentialLower = 1, ///< as eNFExponential with "e": "1.23e03"
    eNFFixedPoint = 2,       ///< precision decimals, no digit grouping: "1234.50"
    eNFGeneral = 3,          ///< precision significant digits, exponential ("E") for large or small numbers
    eNFGeneralLower = 4,     ///< as eNFGeneral with "e"
    eNFNumber = 5,           ///< precision decimals with digit grouping: "1,234.50" (the default)
    eNFFraction = 6          ///< whole number and a binary fraction: "1 1/4"
};

/// Unit symbol identifier: variant in bits 20-27, group in bits 12-19,
/// unit type index in bits 0-11, each counted from 1.
typedef int UnitSymbol;

/// Exponents of the seven SI base dimensions of a quantity.
struct NVCOREUNITS_EXPORT DimensionTag {
    int length = 0;            ///< exponent of the metre
    int mass = 0;              ///< exponent of the kilogram
    int time = 0;              ///< exponent of the second
    int electricCurrent = 0;   ///< exponent of the ampere
    int temperature = 0;       ///< exponent of the kelvin
    int amountOfSubstance = 0; ///< exponent of the mole
    int luminousIntensity = 0; ///< exponent of the candela

    /// A dimensionless quantity: every exponent 0.
    DimensionTag() = default;
    /// The exponents in the order of the members.
    DimensionTag(int l, int m, int t, int i = 0, int th = 0, int n = 0, int j = 0)
        : length(l), mass(m), time(t), electricCurrent(i), temperature(th),
          amountOfSubstance(n), luminousIntensity(j) {}

    /// Entry k (0 to 6) in the order above; out of range reads 0.
    int operator[](int k) const;
    /// True when every exponent is 0 (a dimensionless quantity or an angle).
    bool IsZero() const;
    /// True when all seven exponents are equal.
    bool operator==(const DimensionTag& other) const;
    /// True when any exponent differs.
    bool operator!=(const DimensionTag& other) const { return !(*this == other); }
    /// Dimension of a product: the exponents added.
    DimensionTag operator+(const DimensionTag& other) const;
    /// Dimension of a quotient: the other's exponents subtracted.
    DimensionTag operator-(const DimensionTag& other) const;
    /// Dimension of a power: every exponent multiplied by power.
    DimensionTag operator*(int power) const;
};

/// A quantity: a factor to the coherent SI unit and its dimension.
class NVCOREUNITS_EXPORT GenericConverter {
public:
    /// A quantity of factor coherent SI units of dimension tag.
    explicit GenericConverter(double factor = 1.0, const DimensionTag& tag = DimensionTag());
    /// Copies factor and tag.
    GenericConverter(const GenericConverter& other);
    /// Copies factor and tag.
    GenericConverter& operator=(const GenericConverter& other);
    /// Takes factor and tag.
    GenericConverter& operator=(GenericConverter&& other) noexcept;
    virtual ~GenericConverter();

    /// Base value to this unit. Fails (non-zero) when tag is not this tag.
    virtual int ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const;
    /// How many coherent SI units one of this unit is.
    virtual double GetFactor() const;
    /// Value in this unit to base. Fails (non-zero) when tag is not this tag.
    virtual int ConvertToBase(double value, double* out, const DimensionTag& tag) const;

    /// Dimension of the quantity.
    const DimensionTag& GetDimTag() const { return m_tag; }

    /// The product quantity: factors multiplied, exponents added; offsets
    /// of either side are not carried.
    GenericConverter operator*(const GenericConverter& other) const;
    /// The quotient quantity: factors divided, exponents subtracted.
    GenericConverter operator/(const GenericConverter& other) const;

protected:
    double m_factor;    ///< coherent SI units per unit
    DimensionTag m_tag; ///< dimension of the quantity
};

/// Converter of one catalogue unit type; offset scales (degree Celsius,
/// degree Fahrenheit) add their offset: base = value * factor + offset.
class NVCOREUNITS_EXPORT UnitConverter : public GenericConverter {
public:
    /// Converter of unit type unitId: base = value * factor + offset, in dimension tag.
    UnitConverter(int unitId, double factor, double offset, const DimensionTag& tag);
    ~UnitConverter() override;

    /// (baseValue - offset) / factor. Fails (non-zero) when tag is not this tag.
    int ConvertFromBase(double baseValue, const DimensionTag& tag, double* out) const override;
    /// value * factor + offset. Fails (non-zero) when tag is not this tag.
    int ConvertToBase(double value, double* out, const DimensionTag& tag) const override;

    /// The unit type id this converter belongs to.
    int GetUnitId() const { return m_unitId; }
    /// Base value of the unit's zero; 0 except for offset scales.
    double GetOffset() const { return m_offset; }

private:
    int m_unitId;
    double m_offset;
};

class UnitsConfigImp;

/// The process-wide catalogue.
class NVCOREUNITS_EXPORT UnitsConfig {
public:
    /// The catalogue, built on first use; never null.
    static UnitsConfig* GetInstance();

    /// Converter of a unit type id, or of the unit of a symbol id; null if unknown.
    const UnitConverter* FindConverter(int id) const;
    /// First group, in catalogue order, whose unit types carry tag; 0 if none.
    int FindUnitGroup(const DimensionTag& tag) const;
    /// Count-then-fill: with a null out the count is returned, else out is filled.
    int GetUnitGroups(int* out) const;
    /// Unit type ids of a group in catalogue order, count-then-fill; 0 for an unknown group.
    int GetUnitTypes(int group, int* out) const;
    /// Symbol ids of a unit type by variant, count-then-fill; 0 for an unknown unit type.
    int GetUnitSymbols(int type, int* out) const;
    /// Global name of a group, unit type or symbol id; empty if unknown.
    /// Global names are ASCII, without spaces, unique within their kind and
    /// stable across releases: a group's is its name in CamelCase ("LinearWeight"),
    /// a unit type's its English name in CamelCase ("MeterPerSecondSquared"),
    /// a symbol's with a translation key that key without "eS" ("mPers2"), and
    /// a symbol that shows its unit type's name the type's global name followed
    /// by "_Name" (variant 1) or "_Name<variant>".
    std::wstring GetGlobalName(int id) const;

private:
    UnitsConfig();
    ~UnitsConfig();
    const UnitsConfigImp* m_imp;
    UnitsConfig(const UnitsConfig&) = delete;
    UnitsConfig& operator=(const UnitsConfig&) = delete;
};

/// Static global-name look-ups. Numeric formats are named "Exponential",
/// "exponential", "FixedPoint", "General", "general", "Number" and "Fraction".
/// Look-ups by name match exactly (case matters) and set their out value only
/// on success; a null or unknown name, an unknown id or a buffer too small for
/// the name and its terminator give eEFailed.
class NVCOREUNITS_EXPORT UnitsUtilities {
public:
    /// length receives a capacity that holds the name and its terminator.
    static ErrorCode GetGlobalNameLength(int id, unsigned int& length);
    /// length receives a capacity that holds the format's name and its terminator.
    static ErrorCode GetGlobalNameLength(NumberFormat format, unsigned int& length);
    /// Copies the global name of a group, unit type or symbol id, terminated.
    static ErrorCode GetGlobalName(int id, wchar_t* buffer, unsigned int capacity);
    /// Copies the global name of a numeric format, terminated.
    static ErrorCode GetGlobalName(NumberFormat format, wchar_t* buffer, unsigned int capacity);

    /// Unit group of a global name ("Length").
    static ErrorCode GetUnitGroup(const wchar_t* name, ndp::IDesignPropertyUnits::teGroup& group);
    /// Unit type of a global name ("MeterPerSecondSquared").
    static ErrorCode GetUnitType(const wchar_t* name, ndp::IDesignPropertyUnits::teType& type);
    /// Unit symbol id of a global name ("mPers2").
    static ErrorCode GetUnitSymbol(const wchar_t* name, UnitSymbol& symbol);
    /// Numeric format of a global name ("FixedPoint").
    static ErrorCode GetNumericFormat(const wchar_t* name, NumberFormat& format);
};

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel

