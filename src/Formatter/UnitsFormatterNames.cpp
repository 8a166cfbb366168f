// UnitsFormatterImp: translated names of unit groups, unit types, unit
// symbols and numeric formats in the formatter's locale.
#include "Formatter/UnitsFormatterImp.h"

#include "CoreUnits/UnitIdLayout.h"
#include "NvStringUtil.h"
#include "Parser/SymbolTable.h"
#include "Units/NvUnitsDisplayNames.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

namespace {

enum IdKind { eGroupId, eTypeId, eSymbolId };

IdKind Classify(int id)
{
    const bool group = GroupOf(id) != 0;
    const bool index = IndexOf(id) != 0;
    const bool variant = VariantOf(id) != 0;
    if (group && !index && !variant)
        return eGroupId;
    if (index && !variant)
        return eTypeId;
    return eSymbolId;
}

// The string conversion reads a negative capacity as "unbounded"; a caller's
// capacity beyond int must not turn into that.
int BoundedCapacity(unsigned int capacity)
{
    return capacity > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
}

unsigned int LengthWithTerminator(const QString& text)
{
    return text.isEmpty() ? 0u : static_cast<unsigned int>(text.size()) + 1u;
}

// A symbol's text in the symbol table's entry of the formatter's locale,
// kept since the formatter was made: the look-up by the locale's name is
// made again only where that entry was not found then.
int SymbolTextOf(const SymbolTableLocale* locale, const UnitsDisplayNames& names, int id, wchar_t* buffer,
                 unsigned int capacity)
{
    SymbolTable& table = SymbolTable::Instance();
    return locale ? table.GetSymbolText(id, buffer, capacity, locale) : table.GetSymbolText(id, buffer, capacity, names);
}

int SymbolTextLengthOf(const SymbolTableLocale* locale, const UnitsDisplayNames& names, int id, unsigned int& length)
{
    SymbolTable& table = SymbolTable::Instance();
    return locale ? table.GetSymbolTextLength(id, length, locale) : table.GetSymbolTextLength(id, length, names);
}

} // namespace

ErrorCode UnitsFormatterImp::GetDisplayName(int id, wchar_t* buffer, unsigned int capacity) const
{
    if (!buffer || !m_displayNames)
        return eEFailed;
    const IdKind kind = Classify(id);
    if (kind == eSymbolId)
        return SymbolTextOf(m_tableLocale, *m_displayNames, id, buffer, capacity) == 0 ? eEOk : eEFailed;
    const QString text =
        kind == eGroupId ? m_displayNames->GetUnitGroupName(id) : m_displayNames->GetUnitTypeName(id);
    StringUtil::QStringToWchar(text, buffer, BoundedCapacity(capacity));
    return eEOk;
}

ErrorCode UnitsFormatterImp::GetDisplayNameLength(int id, unsigned int& length) const
{
    if (!m_displayNames)
        return eEFailed;
    const IdKind kind = Classify(id);
    if (kind == eSymbolId)
        return SymbolTextLengthOf(m_tableLocale, *m_displayNames, id, length) == 0 ? eEOk : eEFailed;
    length = LengthWithTerminator(kind == eGroupId ? m_displayNames->GetUnitGroupName(id)
                                                   : m_displayNames->GetUnitTypeName(id));
    return eEOk;
}

int UnitsFormatterImp::FindSymbolsByText(const wchar_t* text, int* ids, unsigned int capacity) const
{
    if (!text || !m_displayNames || (capacity > 0 && !ids))
        return 0;
    // Each element is one UTF-16 code unit; one above 0xFFFF is in no text.
    std::u16string units;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        if (static_cast<std::uint32_t>(*c) > 0xFFFFu)
            return 0;
        units.push_back(static_cast<char16_t>(*c));
    }
    SymbolTable& table = SymbolTable::Instance();
    std::vector<int> found;
    table.FindSymbolsWithText(units, m_tableLocale ? m_tableLocale : table.GetLocale(*m_displayNames), found);
    std::copy_n(found.begin(), std::min<std::size_t>(found.size(), capacity), ids);
    return static_cast<int>(std::min<std::size_t>(found.size(), INT_MAX));
}

ErrorCode UnitsFormatterImp::GetNumberFormatDisplayName(NumberFormat format, wchar_t* buffer,
                                                        unsigned int capacity) const
{
    if (!buffer || !m_displayNames)
        return eEFailed;
    const QString text = m_displayNames->GetNumberFormatName(format);
    StringUtil::QStringToWchar(text, buffer, BoundedCapacity(capacity));
    return static_cast<unsigned int>(text.size()) < capacity ? eEOk : eEFailed;
}

ErrorCode UnitsFormatterImp::GetNumberFormatDisplayNameLength(NumberFormat format, unsigned int& length) const
{
    if (!m_displayNames)
        return eEFailed;
    length = LengthWithTerminator(m_displayNames->GetNumberFormatName(format));
    return eEOk;
}

} // namespace norvel::platform::core::units
