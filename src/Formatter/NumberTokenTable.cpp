// NumberTokenTable: number-token strings to kinds, longest prefix first.
#include "Formatter/NumberTokenTable.h"

#include "Formatter/WideText.h"
#include "Parser/TextTrie.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {

namespace {

// The trie stores pointers; every entry points at one of these, unowned.
int* KindValue(int kind)
{
    static int kinds[eNTExponent + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    return (kind >= 0 && kind <= eNTExponent) ? &kinds[kind] : nullptr;
}

} // namespace

struct NumberTokenTable::Data {
    TextTrie<int> trie;
};

NumberTokenTable::NumberTokenTable() : d(new Data) {}

NumberTokenTable::~NumberTokenTable() = default;

void NumberTokenTable::Enter(const std::wstring& key, int kind)
{
    if (int* value = KindValue(kind))
        d->trie.Insert(widetext::ToQString(key), value, false, true);
}

bool NumberTokenTable::Remove(const std::wstring& key)
{
    return d->trie.Remove(widetext::ToQString(key)) == 0;
}

int NumberTokenTable::Find(const std::wstring& key) const
{
    const int* value = d->trie.Find(widetext::ToQString(key));
    return value ? *value : -1;
}

int NumberTokenTable::FindLongest(const wchar_t* text, int& length) const
{
    if (!text)
        return -1;
    int found = 0;
    const int* value = d->trie.FindLongest(text, &found);
    if (!value)
        return -1;
    length = found;
    return *value;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
