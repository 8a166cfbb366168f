// NumberTokenTable: number-token strings to kinds, longest prefix first.
#include "Formatter/NumberTokenTable.h"

#include "Formatter/WideText.h"
#include "Parser/TextTrie.h"

#include <map>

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

// The number reader asks for the token at every character it reads, and
// typed numbers are mostly ASCII. For an ASCII character that no entry of
// two or more characters starts with, the answer depends on that character
// alone: its one-character entry, else the empty entry (length 0), else none.
// Those answers are kept in a table, made again after the entries change.
struct NumberTokenTable::Data {
    TextTrie<int> trie;
    std::map<std::wstring, int> entries; // the trie's entries, for the table below

    enum : signed char { kNone = -1, kAsk = -2 };
    struct AsciiAnswer {
        signed char kind = kAsk; // kNone, kAsk (the trie decides) or the kind
        signed char length = 0;
    };
    mutable AsciiAnswer ascii[128];
    mutable bool asciiValid = false;

    void MakeAsciiAnswers() const;
};

void NumberTokenTable::Data::MakeAsciiAnswers() const
{
    int emptyKind = kNone;
    bool longer[128] = {};
    int single[128];
    for (int& kind : single)
        kind = kNone;
    for (const auto& entry : entries) {
        const std::wstring& key = entry.first;
        if (key.empty()) {
            emptyKind = entry.second;
            continue;
        }
        const wchar_t first = key[0];
        if (first <= 0 || first >= 128)
            continue;
        if (key.size() == 1)
            single[first] = entry.second;
        else
            longer[first] = true;
    }
    for (int c = 0; c < 128; ++c) {
        AsciiAnswer& answer = ascii[c];
        if (c == 0 || longer[c]) {
            answer.kind = kAsk;
        } else if (single[c] != kNone) {
            answer.kind = static_cast<signed char>(single[c]);
            answer.length = 1;
        } else {
            answer.kind = static_cast<signed char>(emptyKind);
            answer.length = 0;
        }
    }
    asciiValid = true;
}

NumberTokenTable::NumberTokenTable() : d(new Data) {}

NumberTokenTable::~NumberTokenTable() = default;

void NumberTokenTable::Enter(const std::wstring& key, int kind)
{
    if (int* value = KindValue(kind)) {
        d->trie.Insert(widetext::ToQString(key), value, false, true);
        d->entries[key] = kind;
        d->asciiValid = false;
    }
}

bool NumberTokenTable::Remove(const std::wstring& key)
{
    d->entries.erase(key);
    d->asciiValid = false;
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
    if (*text > 0 && *text < 128) {
        if (!d->asciiValid)
            d->MakeAsciiAnswers();
        const Data::AsciiAnswer answer = d->ascii[*text];
        if (answer.kind != Data::kAsk) {
            if (answer.kind == Data::kNone)
                return -1;
            length = answer.length;
            return answer.kind;
        }
    }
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
