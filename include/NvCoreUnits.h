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

class UnitsConfigImp;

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

