// NumberTokenTable: number-token strings to kinds, longest prefix first.
#include "Formatter/NumberTokenTable.h"

#include "Formatter/WideText.h"
#include "Parser/TextTrie.h"

#include <map>

namespace norvel::platform::core::units {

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
    std::map<std::wstring, int> entries; // the trie's entries, for the ASCII answers
};

void NumberTokenTable::MakeAsciiAnswers()
{
    int emptyKind = kNone;
    bool longer[128] = {};
    int single[128];
    for (int& kind : single)
        kind = kNone;
    for (const auto& entry : d->entries) {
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
        AsciiAnswer& answer = m_ascii[c];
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
    for (int c = 0; c < 128; ++c) {
        const AsciiAnswer answer = m_ascii[c];
        signed char plain = ePlainOther;
        if (answer.kind == kNone || (answer.kind != kAsk && answer.length == 0))
            plain = ePlainEnd;
        else if (answer.length == 1 && answer.kind >= 0 && answer.kind <= 9)
            plain = answer.kind;
        else if (answer.length == 1 && answer.kind == eNTDecimalSeparator)
            plain = ePlainDecimal;
        else if (answer.length == 1 && answer.kind == eNTNegativeSign)
            plain = ePlainMinus;
        m_plain[c] = plain;
    }
}

NumberTokenTable::NumberTokenTable() : d(new Data)
{
    for (signed char& plain : m_plain)
        plain = ePlainOther;
}

NumberTokenTable::~NumberTokenTable() = default;

void NumberTokenTable::Enter(const std::wstring& key, int kind)
{
    if (int* value = KindValue(kind)) {
        d->trie.Insert(widetext::ToQString(key), value, false, true);
        d->entries[key] = kind;
        Unsettle();
    }
}

bool NumberTokenTable::Remove(const std::wstring& key)
{
    d->entries.erase(key);
    Unsettle();
    return d->trie.Remove(widetext::ToQString(key)) == 0;
}

void NumberTokenTable::Unsettle()
{
    m_settled = false;
    for (signed char& plain : m_plain)
        plain = ePlainOther;
}

// Made by the writer after its changes, never on a look-up: a look-up
// writes nothing, so that copies of a formatter may read one table on
// several threads.
void NumberTokenTable::Settle()
{
    if (!m_settled)
        MakeAsciiAnswers();
    m_settled = true;
}

int NumberTokenTable::Find(const std::wstring& key) const
{
    const int* value = d->trie.Find(widetext::ToQString(key));
    return value ? *value : -1;
}

int NumberTokenTable::FindLongestEntry(const wchar_t* text, int& length) const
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

} // namespace norvel::platform::core::units
