// What the catalogue-wide tests walk: every unit symbol of the core
// catalogue, the locales the build ships (NV_TEST_LOCALES, set by the
// area), and wide text as UTF-8 for messages and tables.
#pragma once

#include "NvCoreUnits.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace nvtest {

inline std::vector<int> AllSymbols()
{
    using norvel::platform::core::units::UnitsConfig;
    std::vector<int> symbols;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return symbols;
    std::vector<int> groups(static_cast<std::size_t>(std::max(0, config->GetUnitGroups(nullptr))));
    config->GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> types(static_cast<std::size_t>(std::max(0, config->GetUnitTypes(group, nullptr))));
        config->GetUnitTypes(group, types.data());
        for (int type : types) {
            std::vector<int> ids(static_cast<std::size_t>(std::max(0, config->GetUnitSymbols(type, nullptr))));
            config->GetUnitSymbols(type, ids.data());
            symbols.insert(symbols.end(), ids.begin(), ids.end());
        }
    }
    return symbols;
}

/// One UTF-16 unit an element, as the library's buffers hold text; a
/// surrogate pair is joined into one code point.
inline std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text) {
        unsigned long c = static_cast<unsigned long>(*text);
        if (c >= 0xD800 && c < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<unsigned long>(text[1]) - 0xDC00);
            ++text;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

#ifdef NV_TEST_LOCALES
/// The shipped locales as the build names them.
inline std::vector<std::wstring> ShippedLocales()
{
    std::vector<std::wstring> locales;
    std::wstring current;
    for (const char* c = NV_TEST_LOCALES; *c; ++c) {
        if (*c == ',') {
            locales.push_back(current);
            current.clear();
        } else {
            current += static_cast<wchar_t>(*c);
        }
    }
    if (!current.empty())
        locales.push_back(current);
    return locales;
}
#endif

} // namespace nvtest
