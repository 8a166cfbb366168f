// NumberTokenTable: number-token strings to kinds, longest prefix first.
#include "Formatter/NumberTokenTable.h"

#include <map>

namespace norvel {
namespace platform {
namespace core {
namespace units {

// The table holds a handful of short keys (ten digits, two exponent marks,
// two signs, two separators), so a scan of all keys is as quick as a tree.
struct NumberTokenTable::Data {
    std::map<std::wstring, int> kinds;
};

NumberTokenTable::NumberTokenTable() : d(new Data) {}

NumberTokenTable::~NumberTokenTable() = default;

void NumberTokenTable::Enter(const std::wstring& key, int kind)
{
    d->kinds[key] = kind;
}

bool NumberTokenTable::Remove(const std::wstring& key)
{
    return d->kinds.erase(key) != 0;
}

int NumberTokenTable::Find(const std::wstring& key) const
{
    const auto it = d->kinds.find(key);
    return it == d->kinds.end() ? -1 : it->second;
}

int NumberTokenTable::FindLongest(const wchar_t* text, int& length) const
{
    if (!text)
        return -1;
    int best = -1;
    std::size_t bestLength = 0;
    for (const auto& entry : d->kinds) {
        const std::wstring& key = entry.first;
        if (best >= 0 && key.size() <= bestLength)
            continue;
        std::size_t i = 0;
        while (i < key.size() && text[i] != 0 && text[i] == key[i])
            ++i;
        if (i == key.size()) {
            best = entry.second;
            bestLength = key.size();
        }
    }
    if (best >= 0)
        length = static_cast<int>(bestLength);
    return best;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
