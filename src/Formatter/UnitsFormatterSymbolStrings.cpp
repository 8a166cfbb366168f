// UnitsFormatterImp: the host's symbol formatting and parsing strings, the
// custom symbols made from them and their entries in the custom parse table.
// A change either takes effect whole or leaves the formatter as it was.
#include "Formatter/UnitsFormatterImp.h"

#include "Formatter/WideText.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/IFormatSymbol.h"

#include <climits>

namespace norvel::platform::core::units {

namespace {

// Turns a pattern such as "{0} ft" into custom symbols and keeps pattern and symbols together, in
// one map for formatting and one for parsing. Both setters meet in SetSymbolString, which splits
// the pattern, has the table symbol create the custom ones and lists them in m_customParse. The
// map entry owns the symbols while the parse table only points at them, so they have to be
// unlisted before they are deleted.
void Destroy(std::vector<CustomSymbol*>& symbols)
{
    for (CustomSymbol* symbol : symbols)
        delete symbol;
    symbols.clear();
}

// Takes symbols' text sequences out of the parse table; the symbols stay.
void Unlist(CustomParseTable& table, const std::vector<CustomSymbol*>& symbols)
{
    for (const CustomSymbol* symbol : symbols)
        table.Remove(symbol->GetTexts());
}

// Fails rather than cut the text: five characters need a capacity of six, the last for the
// terminator. On failure the buffer is untouched.
ErrorCode CopyText(const std::wstring& text, wchar_t* buffer, unsigned int capacity)
{
    if (!buffer || capacity < text.size() + 1)
        return eEFailed;
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return eEOk;
}

} // namespace

void UnitsFormatterImp::ReleaseSymbolStrings()
{
    for (auto* map : {&m_formattingStrings, &m_parsingStrings}) {
        for (auto& entry : *map) {
            // The sequences are read from the live symbols, so this has to come before Destroy.
            Unlist(m_customParse, entry.second.symbols);
            Destroy(entry.second.symbols);
        }
        map->clear();
    }
}

ErrorCode UnitsFormatterImp::SetSymbolFormattingString(int symbol, const wchar_t* text)
{
    return SetSymbolString(symbol, text, eFormattingString);
}

ErrorCode UnitsFormatterImp::SetSymbolParsingString(int symbol, const wchar_t* text)
{
    return SetSymbolString(symbol, text, eParsingString);
}

ErrorCode UnitsFormatterImp::GetSymbolFormattingString(int symbol, wchar_t* buffer, unsigned int capacity) const
{
    const SymbolStringEntry* entry = FindSymbolString(symbol, eFormattingString);
    return entry ? CopyText(entry->text, buffer, capacity) : eENotSet;
}

ErrorCode UnitsFormatterImp::GetSymbolParsingString(int symbol, wchar_t* buffer, unsigned int capacity) const
{
    const SymbolStringEntry* entry = FindSymbolString(symbol, eParsingString);
    return entry ? CopyText(entry->text, buffer, capacity) : eENotSet;
}

const SymbolStringEntry* UnitsFormatterImp::FindSymbolString(int symbol, int kind) const
{
    const auto& map = kind == eFormattingString ? m_formattingStrings : m_parsingStrings;
    const auto it = map.find(symbol);
    return it == map.end() ? nullptr : &it->second;
}

ErrorCode UnitsFormatterImp::SetSymbolString(int symbol, const wchar_t* text, int kind)
{
    // The choice of map below takes every kind but eFormattingString for parsing, so an unknown
    // kind has to stop here.
    if (kind != eFormattingString && kind != eParsingString)
        return eEFailed;
    auto& map = kind == eFormattingString ? m_formattingStrings : m_parsingStrings;
    const auto found = map.find(symbol);
    SymbolStringEntry* old = found != map.end() ? &found->second : nullptr;
    const std::wstring pattern = widetext::FromCaller(text);

    if (old && text && pattern == old->text)
        return eEOk;
    // A null or empty text resets the symbol, and resetting one that has no string is no error.
    if (pattern.empty()) {
        if (old) {
            Unlist(m_customParse, old->symbols);
            Destroy(old->symbols);
            map.erase(found);
        }
        return eEOk;
    }

    const IFormatSymbol* base = SymbolCast<IFormatSymbol>(FindTableSymbol(symbol));
    if (!base)
        return eEFailed;
    std::vector<std::wstring> texts;
    std::vector<int> parts;
    if (ParseSymbolString(pattern, texts, parts) != 0)
        return eEFailed;
    std::vector<CustomSymbol*> created;
    if (base->CreateCustomSymbols(created, texts, parts) != 0 || created.empty()) {
        // A failed call may have left some symbols in the list. They are deleted here, and
        // deleting a null one does nothing.
        Destroy(created);
        return eEFailed;
    }
    // Checked before anything is changed, because the loops below call GetTexts on each symbol.
    for (CustomSymbol* custom : created) {
        if (!custom) {
            Destroy(created);
            return eEFailed;
        }
    }

    // The old symbols leave the table but stay alive, since a refused insert below lists them
    // again.
    if (old)
        Unlist(m_customParse, old->symbols);
    for (std::size_t k = 0; k < created.size(); ++k) {
        if (m_customParse.Insert(created[k]->GetTexts(), created[k]) != 0) {
            // Entry k was refused, so only those before it are in the table to be taken out.
            for (std::size_t j = 0; j < k; ++j)
                m_customParse.Remove(created[j]->GetTexts());
            Destroy(created);
            if (old) {
                for (CustomSymbol* custom : old->symbols)
                    m_customParse.Insert(custom->GetTexts(), custom);
            }
            return eEFailed;
        }
    }

    if (old) {
        Destroy(old->symbols);
        old->text = pattern;
        old->symbols = std::move(created);
    } else {
        map[symbol] = SymbolStringEntry{pattern, std::move(created)};
    }
    return eEOk;
}

// Splits a pattern at its placeholders in one pass: "{0} ft {1} in" gives the texts "", " ft " and
// " in" and the parts 0 and 1. A doubled brace stands for one literal brace. A new text starts
// only when a character follows a placeholder, so a pattern ending in one has as many texts as
// parts, and any other has one more. Returns 0, or 1 with the stop position in errorAt if given;
// texts and parts may then be partly filled.
int UnitsFormatterImp::ParseSymbolString(const std::wstring& pattern, std::vector<std::wstring>& texts,
                                         std::vector<int>& parts, std::size_t* errorAt)
{
    const int kSyntaxError = 1;
    std::size_t i = 0;
    auto fail = [&]() {
        if (errorAt)
            *errorAt = i;
        return kSyntaxError;
    };
    texts.assign(1, std::wstring());
    parts.clear();
    const std::size_t n = pattern.size();
    bool afterPlaceholder = false;
    while (i < n) {
        const wchar_t c = pattern[i];
        if (c == L'{') {
            // Two placeholders need text between them, so "{0}{1}" is refused.
            if (afterPlaceholder)
                return fail();
            if (i + 1 < n && pattern[i + 1] == L'{') {
                texts.back().push_back(L'{');
                i += 2;
                continue;
            }
            ++i;
            if (i >= n || pattern[i] < L'0' || pattern[i] > L'9')
                return fail();
            long long number = 0;
            while (i < n && pattern[i] >= L'0' && pattern[i] <= L'9') {
                // The limit is tested after each digit, so number is at most INT_MAX before this
                // step and cannot overflow a long long.
                number = number * 10 + (pattern[i] - L'0');
                // A part number past int is no part of any symbol.
                if (number > INT_MAX)
                    return fail();
                ++i;
            }
            if (i >= n || pattern[i] != L'}')
                return fail();
            ++i;
            parts.push_back(static_cast<int>(number));
            afterPlaceholder = true;
            continue;
        }
        if (c == L'}') {
            if (afterPlaceholder || i + 1 >= n || pattern[i + 1] != L'}')
                return fail();
            texts.back().push_back(L'}');
            i += 2;
            continue;
        }
        if (afterPlaceholder) {
            texts.emplace_back();
            afterPlaceholder = false;
        }
        texts.back().push_back(c);
        ++i;
    }
    return 0;
}

} // namespace norvel::platform::core::units
