// NumberTokenTable: number-token strings to kinds, longest prefix first.
#include "Formatter/NumberTokenTable.h"

#include "Formatter/WideText.h"

#include <algorithm>

namespace norvel::platform::core::units {

namespace {

// A formatter has about sixteen entries of one to three characters, and
// every formatter makes its own table: a small array that is searched
// whole costs a fraction of a tree with a node per character, and the
// short strings sit inside their array elements.
constexpr std::size_t kUsualEntries = 16;

// The key as the look-up compares it: each element as one UTF-16 code unit.
std::u16string LookupKey(const std::wstring& key)
{
    std::u16string units(key.size(), u'\0');
    std::transform(key.begin(), key.end(), units.begin(),
                   [](wchar_t c) { return static_cast<char16_t>(static_cast<unsigned short>(c)); });
    return units;
}

} // namespace

struct NumberTokenTable::Data {
    struct Entry {
        std::wstring key;
        int kind;
    };
    struct LookupEntry {
        std::u16string key;
        int kind;
    };
    // The entries as they were entered, for the ASCII answers; and the
    // entries by their UTF-16 keys, which the look-ups search. The two
    // differ only for an element that is no UTF-16 code unit.
    std::vector<Entry> entries;
    std::vector<LookupEntry> lookup;

    Data()
    {
        entries.reserve(kUsualEntries);
        lookup.reserve(kUsualEntries);
    }
};

void NumberTokenTable::MakeAsciiAnswers()
{
    int emptyKind = kNone;
    bool longer[128] = {};
    int single[128];
    for (int& kind : single)
        kind = kNone;
    for (const Data::Entry& entry : d->entries) {
        const std::wstring& key = entry.key;
        if (key.empty()) {
            emptyKind = entry.kind;
            continue;
        }
        const wchar_t first = key[0];
        if (first <= 0 || first >= 128)
            continue;
        if (key.size() == 1)
            single[first] = entry.kind;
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

NumberTokenTable::NumberTokenTable() : d(std::make_shared<Data>())
{
    for (signed char& plain : m_plain)
        plain = ePlainOther;
}

NumberTokenTable::NumberTokenTable(const NumberTokenTable& other)
    : d(other.d),
      m_groupSizes(other.m_groupSizes),
      m_minimumGrouping(other.m_minimumGrouping),
      m_acceptShorterGrouped(other.m_acceptShorterGrouped),
      m_settled(other.m_settled)
{
    std::copy(std::begin(other.m_ascii), std::end(other.m_ascii), std::begin(m_ascii));
    std::copy(std::begin(other.m_plain), std::end(other.m_plain), std::begin(m_plain));
}

NumberTokenTable::~NumberTokenTable() = default;

NumberTokenTable::Data& NumberTokenTable::OwnData()
{
    // Another owner may let go at the same moment: then the copy is one
    // too many, never one too few.
    if (d.use_count() != 1)
        d = std::make_shared<Data>(*d);
    return *d;
}

void NumberTokenTable::Enter(const std::wstring& key, int kind)
{
    if (kind < 0 || kind > eNTExponent)
        return;
    std::u16string units = LookupKey(key);
    Data& data = OwnData();
    auto found = std::find_if(data.lookup.begin(), data.lookup.end(),
                              [&](const Data::LookupEntry& e) { return e.key == units; });
    if (found != data.lookup.end())
        found->kind = kind;
    else
        data.lookup.push_back({std::move(units), kind});
    auto entry = std::find_if(data.entries.begin(), data.entries.end(),
                              [&](const Data::Entry& e) { return e.key == key; });
    if (entry != data.entries.end())
        entry->kind = kind;
    else
        data.entries.push_back({key, kind});
    Unsettle();
}

bool NumberTokenTable::Remove(const std::wstring& key)
{
    Data& data = OwnData();
    data.entries.erase(std::remove_if(data.entries.begin(), data.entries.end(),
                                      [&](const Data::Entry& e) { return e.key == key; }),
                       data.entries.end());
    Unsettle();
    const std::u16string units = LookupKey(key);
    const auto found = std::find_if(data.lookup.begin(), data.lookup.end(),
                                    [&](const Data::LookupEntry& e) { return e.key == units; });
    if (found == data.lookup.end())
        return false;
    data.lookup.erase(found);
    return true;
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
    const std::u16string units = LookupKey(key);
    for (const Data::LookupEntry& e : d->lookup) {
        if (e.key == units)
            return e.kind;
    }
    return -1;
}

int NumberTokenTable::FindLongestEntry(const wchar_t* text, int& length) const
{
    if (!text)
        return -1;
    // Keys are unique, so of the entries that match, the one with the most
    // code units is the one answer; the empty key matches with length 0.
    int bestKind = -1;
    int bestUnits = -1;
    int bestLength = 0;
    for (const Data::LookupEntry& e : d->lookup) {
        const int units = static_cast<int>(e.key.size());
        if (units <= bestUnits)
            continue;
        widetext::UnitReader reader(text);
        char16_t c = 0;
        int i = 0;
        while (i < units && reader.Next(c) && c == e.key[static_cast<std::size_t>(i)])
            ++i;
        if (i < units || !reader.AtBoundary())
            continue;
        bestKind = e.kind;
        bestUnits = units;
        bestLength = reader.Consumed();
    }
    if (bestKind >= 0)
        length = bestLength;
    return bestKind;
}

} // namespace norvel::platform::core::units
