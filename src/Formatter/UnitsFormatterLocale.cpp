// UnitsFormatterImp: the formatter's locale, its default units and symbols,
// and the resolution of a group, unit or symbol identifier to a symbol.
#include "Formatter/UnitsFormatterImp.h"

#include "CoreUnits/UnitIdLayout.h"
#include "Formatter/WideText.h"
#include "Parser/SymbolTable.h"
#include "Units/NvUnitsDisplayNames.h"

namespace norvel::platform::core::units {

void UnitsFormatterImp::SetUpLocale(const wchar_t* locale)
{
    m_displayNames = new UnitsDisplayNames(locale);
    m_tableLocale = SymbolTable::Instance().GetLocale(*m_displayNames);
    const QString name = m_displayNames->GetLocale();
    m_locale.clear();
    for (const QChar c : name)
        m_locale.push_back(static_cast<wchar_t>(c.unicode()));
}

// Only the destructor releases the locale: nothing derived from it is read again.
void UnitsFormatterImp::ReleaseLocale()
{
    delete m_displayNames;
}

const wchar_t* UnitsFormatterImp::GetLocale() const
{
    return m_locale.c_str();
}

int UnitsFormatterImp::GetDefaultUnit(int group) const
{
    const auto it = m_defaultUnits.find(group & kIdMask);
    if (it != m_defaultUnits.end())
        return it->second;
    const bool pureGroup = GroupOf(group) != 0 && (group & (kVariantMask | kIndexMask)) == 0;
    if (!pureGroup)
        return 0;
    const int first = group | 1;
    return UnitsConfig::GetInstance()->FindConverter(first) ? first : 0;
}

ErrorCode UnitsFormatterImp::SetDefaultUnit(int unit)
{
    if (!UnitsConfig::GetInstance()->FindConverter(unit))
        return eEFailed;
    m_defaultUnits[GroupOf(unit)] = TypeOf(unit);
    return eEOk;
}

int UnitsFormatterImp::GetDefaultSymbol(int unit) const
{
    const auto it = m_defaultSymbols.find(unit & kIdMask);
    if (it != m_defaultSymbols.end())
        return it->second;
    if (IndexOf(unit) == 0 || VariantOf(unit) != 0)
        return 0;
    const int first = SymbolId(unit, 1);
    return FindTableSymbol(first) ? first : 0;
}

ErrorCode UnitsFormatterImp::SetDefaultSymbol(int symbol)
{
    if (!FindTableSymbol(symbol))
        return eEFailed;
    m_defaultSymbols[TypeOf(symbol)] = symbol;
    return eEOk;
}

int UnitsFormatterImp::ResolveSymbol(int id) const
{
    if (VariantOf(id) != 0)
        return id;
    int unit = id;
    if (IndexOf(id) == 0) {
        const auto it = m_defaultUnits.find(id & kIdMask);
        unit = it != m_defaultUnits.end() ? it->second : (id | 1);
    }
    const auto it = m_defaultSymbols.find(unit & kIdMask);
    return it != m_defaultSymbols.end() ? it->second : SymbolId(unit, 1);
}

ISymbol* UnitsFormatterImp::FindTableSymbol(int symbol) const
{
    return SymbolTable::Instance().GetSymbol(symbol, m_tableLocale);
}

// Asked anew each time: the look-up is three array steps, and a cache of
// the last answer would be state that copies of one formatter on two
// threads write at once.
IFormatSymbol* UnitsFormatterImp::FindTableFormatSymbol(int symbol) const
{
    return SymbolTable::Instance().GetFormatSymbol(symbol, m_tableLocale);
}

} // namespace norvel::platform::core::units
