// Long random sequences of symbol-string changes against a simple model:
// every change takes effect whole or not at all, the getters and the custom
// parse table always agree with what succeeded, and nothing leaks or dangles.
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Patterns whose literal texts are their key in the custom parse table; the
// invalid ones name a part the plain symbols do not have.
struct Pattern {
    const wchar_t* text;
    std::vector<std::wstring> key;
    bool valid;
};

const Pattern kPatterns[] = {
    {L"{0} A", {L"", L" A"}, true},  {L"{0} B", {L"", L" B"}, true}, {L"<{0}>", {L"<", L">"}, true},
    {L"{0}", {L""}, true},           {L"{1} A", {}, false},          {L"{0} A{", {}, false},
    {L"", {}, true},
};

} // namespace

TEST(SymbolStringSequence, ChangesAreAllOrNothing)
{
    const int symbols[] = {0x202001, 0x20200E, 0x202017};
    UnitsFormatterImp f(L"en-US");
    // (symbol, kind) -> index into kPatterns of the string in force.
    std::map<std::pair<int, int>, int> model;
    std::mt19937 random(20261222);
    for (int step = 0; step < 3000; ++step) {
        const int symbol = symbols[random() % 3];
        const int kind = static_cast<int>(random() % 2);
        const int index = static_cast<int>(random() % (sizeof kPatterns / sizeof kPatterns[0]));
        const Pattern& p = kPatterns[index];
        const auto slot = std::make_pair(symbol, kind);

        ErrorCode expected = eEOk;
        const bool removal = p.key.empty() && p.valid;
        const auto current = model.find(slot);
        if (removal) {
            if (current != model.end())
                model.erase(current);
        } else if (current != model.end() && current->second == index) {
            // The same text again changes nothing.
        } else if (!p.valid) {
            expected = eEFailed;
        } else {
            for (const auto& entry : model) {
                if (entry.first != slot && kPatterns[entry.second].key == p.key)
                    expected = eEFailed;
            }
            if (expected == eEOk)
                model[slot] = index;
        }

        SCOPED_TRACE(::testing::Message() << "step " << step << " symbol 0x" << std::hex << symbol << " kind "
                                          << kind);
        ASSERT_EQ(f.SetSymbolString(symbol, p.text, kind), expected);

        for (int s : symbols) {
            for (int k = 0; k < 2; ++k) {
                const SymbolStringEntry* entry = f.FindSymbolString(s, k);
                const auto held = model.find({s, k});
                ASSERT_EQ(entry != nullptr, held != model.end());
                if (!entry)
                    continue;
                const Pattern& in = kPatterns[held->second];
                ASSERT_EQ(entry->text, in.text);
                ASSERT_EQ(entry->symbols.size(), 1u);
                ASSERT_EQ(f.GetCustomParseTable().Find(in.key), entry->symbols.front());
            }
        }
        for (const Pattern& q : kPatterns) {
            if (q.key.empty())
                continue;
            bool used = false;
            for (const auto& entry : model)
                used = used || kPatterns[entry.second].key == q.key;
            ASSERT_EQ(f.GetCustomParseTable().Find(q.key) != nullptr, used) << ::testing::PrintToString(q.key);
        }
    }
}
