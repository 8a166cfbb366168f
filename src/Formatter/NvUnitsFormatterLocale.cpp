// UnitsFormatterImp: the formatter's locale, its default units and symbols,
// and the resolution of a group, unit or symbol identifier to a symbol.
#include "Formatter/NvUnitsFormatterImp.h"

#include "Formatter/WideText.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

void UnitsFormatterImp::SetUpLocale(const wchar_t* locale)
{
    m_locale = widetext::FromCaller(locale);
    if (m_locale.empty())
        m_locale = L"en-US";
}

void UnitsFormatterImp::ReleaseLocale()
{
}

const wchar_t* UnitsFormatterImp::GetLocale() const
{
    return m_locale.c_str();
}

int UnitsFormatterImp::GetDefaultUnit(int /*group*/) const
{
    return 0;
}

ErrorCode UnitsFormatterImp::SetDefaultUnit(int /*unit*/)
{
    return eEFailed;
}

int UnitsFormatterImp::GetDefaultSymbol(int /*unit*/) const
{
    return 0;
}

ErrorCode UnitsFormatterImp::SetDefaultSymbol(int /*symbol*/)
{
    return eEFailed;
}

int UnitsFormatterImp::ResolveSymbol(int id) const
{
    return id;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
