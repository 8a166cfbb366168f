// UnitsFormatterImp: the host's symbol formatting and parsing strings, the
// custom symbols made from them and their entries in the custom parse table.
#include "Formatter/NvUnitsFormatterImp.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

void UnitsFormatterImp::ReleaseSymbolStrings()
{
}

ErrorCode UnitsFormatterImp::SetSymbolFormattingString(int symbol, const wchar_t* text)
{
    return SetSymbolString(symbol, text, eFormattingString);
}

ErrorCode UnitsFormatterImp::SetSymbolParsingString(int symbol, const wchar_t* text)
{
    return SetSymbolString(symbol, text, eParsingString);
}

ErrorCode UnitsFormatterImp::GetSymbolFormattingString(int /*symbol*/, wchar_t* /*buffer*/,
                                                       unsigned int /*capacity*/) const
{
    return eENotSet;
}

ErrorCode UnitsFormatterImp::GetSymbolParsingString(int /*symbol*/, wchar_t* /*buffer*/,
                                                    unsigned int /*capacity*/) const
{
    return eENotSet;
}

ErrorCode UnitsFormatterImp::SetSymbolString(int /*symbol*/, const wchar_t* /*text*/, int /*kind*/)
{
    return eEFailed;
}

const SymbolStringEntry* UnitsFormatterImp::FindSymbolString(int symbol, int kind) const
{
    const auto& map = kind == eFormattingString ? m_formattingStrings : m_parsingStrings;
    const auto it = map.find(symbol);
    return it == map.end() ? nullptr : &it->second;
}

int UnitsFormatterImp::ParseSymbolString(const std::wstring& /*pattern*/, std::vector<std::wstring>& /*texts*/,
                                         std::vector<int>& /*parts*/)
{
    return 1;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
