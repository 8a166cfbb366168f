// UnitsFormatterImp: formatting a value given in a unit with a unit symbol.
#include "Formatter/NvUnitsFormatterImp.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

ErrorCode UnitsFormatterImp::Format(double /*value*/, int /*unit*/, wchar_t* /*buffer*/, unsigned int /*capacity*/,
                                    int /*symbol*/, double* /*displayed*/)
{
    return eEFailed;
}

ErrorCode UnitsFormatterImp::Format(double /*baseValue*/, const DimensionTag& /*tag*/, wchar_t* /*buffer*/,
                                    unsigned int /*capacity*/, int /*id*/, double* /*displayed*/)
{
    return eEFailed;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
