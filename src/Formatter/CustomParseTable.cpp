// CustomParseTable: sequences of literal texts to custom symbols, one level
// per text, refusing a sequence that is already present.
#include "Formatter/CustomParseTable.h"

#include <map>

namespace norvel {
namespace platform {
namespace core {
namespace units {

struct CustomParseLevel::Data {
    std::map<std::wstring, std::unique_ptr<CustomParseLevel>> next;
};

CustomParseLevel::CustomParseLevel() : d(new Data) {}

CustomParseLevel::~CustomParseLevel() = default;

const CustomParseLevel* CustomParseLevel::FindLongest(const wchar_t* text, int& length) const
{
    if (!text)
        return nullptr;
    const CustomParseLevel* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& entry : d->next) {
        const std::wstring& key = entry.first;
        if (best && key.size() <= bestLength)
            continue;
        std::size_t i = 0;
        while (i < key.size() && text[i] != 0 && text[i] == key[i])
            ++i;
        if (i == key.size()) {
            best = entry.second.get();
            bestLength = key.size();
        }
    }
    if (best)
        length = static_cast<int>(bestLength);
    return best;
}

const CustomParseLevel* CustomParseLevel::Find(const std::wstring& text) const
{
    const auto it = d->next.find(text);
    return it == d->next.end() ? nullptr : it->second.get();
}

CustomParseLevel* CustomParseLevel::FindOrCreate(const std::wstring& text)
{
    std::unique_ptr<CustomParseLevel>& slot = d->next[text];
    if (!slot)
        slot.reset(new CustomParseLevel);
    return slot.get();
}

bool CustomParseLevel::IsEmpty() const
{
    return !m_symbol && d->next.empty();
}

void CustomParseLevel::Prune(const std::wstring& text)
{
    const auto it = d->next.find(text);
    if (it != d->next.end() && it->second->IsEmpty())
        d->next.erase(it);
}

CustomParseTable::CustomParseTable() = default;

CustomParseTable::~CustomParseTable() = default;

int CustomParseTable::Insert(const std::vector<std::wstring>& texts, CustomSymbol* symbol)
{
    if (texts.empty() || !symbol || Find(texts))
        return 1;
    CustomParseLevel* level = &m_root;
    for (const std::wstring& text : texts)
        level = level->FindOrCreate(text);
    level->m_symbol = symbol;
    return 0;
}

int CustomParseTable::Remove(const std::vector<std::wstring>& texts)
{
    if (texts.empty())
        return 1;
    std::vector<CustomParseLevel*> path{&m_root};
    for (const std::wstring& text : texts) {
        CustomParseLevel* next = const_cast<CustomParseLevel*>(path.back()->Find(text));
        if (!next)
            return 1;
        path.push_back(next);
    }
    if (!path.back()->m_symbol)
        return 1;
    path.back()->m_symbol = nullptr;
    // Drop the levels that lead nowhere any more, deepest first.
    for (std::size_t k = texts.size(); k > 0; --k)
        path[k - 1]->Prune(texts[k - 1]);
    return 0;
}

CustomSymbol* CustomParseTable::Find(const std::vector<std::wstring>& texts) const
{
    if (texts.empty())
        return nullptr;
    const CustomParseLevel* level = &m_root;
    for (const std::wstring& text : texts) {
        level = level->Find(text);
        if (!level)
            return nullptr;
    }
    return level->Symbol();
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
