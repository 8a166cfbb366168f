// UnitsFormatterImp: translated names of unit groups, unit types, unit
// symbols and numeric formats in the formatter's locale.
#include "Formatter/NvUnitsFormatterImp.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

ErrorCode UnitsFormatterImp::GetDisplayName(int /*id*/, wchar_t* /*buffer*/, unsigned int /*capacity*/) const
{
    return eEFailed;
}

ErrorCode UnitsFormatterImp::GetDisplayNameLength(int /*id*/, unsigned int& /*length*/) const
{
    return eEFailed;
}

ErrorCode UnitsFormatterImp::GetNumberFormatDisplayName(NumberFormat /*format*/, wchar_t* /*buffer*/,
                                                        unsigned int /*capacity*/) const
{
    return eEFailed;
}

ErrorCode UnitsFormatterImp::GetNumberFormatDisplayNameLength(NumberFormat /*format*/, unsigned int& /*length*/) const
{
    return eEFailed;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
