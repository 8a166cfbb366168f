// UnitsFormatterImp: reading typed text into a quantity.
#include "Formatter/NvUnitsFormatterImp.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

ErrorCode UnitsFormatterImp::Parse(const wchar_t* /*text*/, double& /*value*/, int /*unit*/) const
{
    return eEParseFailed;
}

ErrorCode UnitsFormatterImp::Parse(const wchar_t* /*text*/, double& /*baseValue*/, const DimensionTag& /*tag*/,
                                   int /*group*/) const
{
    return eEParseFailed;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
