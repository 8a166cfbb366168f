// CustomParseTable: sequences of literal texts to custom symbols, one level
// per text, refusing a sequence that is already present.
#include "Formatter/CustomParseTable.h"

#include "Formatter/WideText.h"
#include "Parser/TextTrie.h"

namespace norvel::platform::core::units {

// The levels below this one, owned by the trie.
struct CustomParseLevel::Data {
    TextTrie<CustomParseLevel> next;
};

CustomParseLevel::CustomParseLevel() : d(new Data) {}

CustomParseLevel::~CustomParseLevel() = default;

// Matches one level only, so a caller goes on from the returned level with the text after length.
// The level may be a mere step towards longer sequences and have no symbol. Without a match length
// is not written.
const CustomParseLevel* CustomParseLevel::FindLongest(const wchar_t* text, int& length) const
{
    if (!text)
        return nullptr;
    int found = 0;
    const CustomParseLevel* level = d->next.FindLongest(text, &found);
    if (level)
        length = found;
    return level;
}

const CustomParseLevel* CustomParseLevel::Find(const std::wstring& text) const
{
    return d->next.Find(widetext::ToQString(text));
}

CustomParseLevel* CustomParseLevel::FindOrCreate(const std::wstring& text)
{
    const QString key = widetext::ToQString(text);
    if (CustomParseLevel* level = d->next.Find(key))
        return level;
    auto* level = new CustomParseLevel;
    d->next.Insert(key, level, true, false);
    return level;
}

// A level is still needed if it ends a sequence or leads to a longer one.
bool CustomParseLevel::IsEmpty() const
{
    return !m_symbol && d->next.IsEmpty();
}

void CustomParseLevel::Prune(const std::wstring& text)
{
    const QString key = widetext::ToQString(text);
    const CustomParseLevel* level = d->next.Find(key);
    if (level && level->IsEmpty())
        d->next.Remove(key);
}

CustomParseTable::CustomParseTable() = default;

CustomParseTable::~CustomParseTable() = default;

// Returns 0 on success and 1 on refusal. Find runs before any level is made, so a refused sequence
// leaves no stray levels. One sequence may begin another: "a" and "a", "b" can both be present,
// each with its symbol on its own last level.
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
    // path[k] is the level reached after k texts, with the root at path[0]. For "a", "b" the loop
    // at the end prunes "b" from path[1], then "a" from path[0]; "a" stays if it has a symbol or
    // another text below it.
    std::vector<CustomParseLevel*> path{&m_root};
    for (const std::wstring& text : texts) {
        CustomParseLevel* next = const_cast<CustomParseLevel*>(path.back()->Find(text));
        if (!next)
            return 1;
        path.push_back(next);
    }
    // The texts may only be the beginning of longer sequences, which is not an entry to remove.
    if (!path.back()->m_symbol)
        return 1;
    path.back()->m_symbol = nullptr;
    // Drop the levels that lead nowhere any more, deepest first.
    for (std::size_t k = texts.size(); k > 0; --k)
        path[k - 1]->Prune(texts[k - 1]);
    return 0;
}

// Follows whole texts, not longest matches, and gives null both for a missing level and for one
// that has no symbol.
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

} // namespace norvel::platform::core::units
