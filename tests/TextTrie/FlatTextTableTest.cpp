// Tests of the table of texts built in one go: it must answer every look-up
// exactly as the key-by-key prefix tree does for the same keys.
#include "Parser/FlatTextTable.h"
#include "Parser/TextTrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using norvel::platform::core::units::FlatTextTable;
using norvel::platform::core::units::TextTrie;

namespace {

// keys (distinct, none empty) in both tables; values are the keys' indexes.
struct BothTables
{
    // The vector gets its full size before anything is entered, because the tree keeps pointers to
    // its elements and a later growth would invalidate them.
    explicit BothTables(const std::vector<std::u16string>& keys) : values(keys.size())
    {
        std::u16string pool;
        std::vector<FlatTextTable::Key> sorted;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            values[k] = static_cast<int>(k);
            // The tree does not own the values. A result of 0 also confirms that the key was new,
            // since a repeated key would be refused.
            EXPECT_EQ(tree.Insert(keys[k], &values[k], false, false), 0);
            // A key names its text by offset and length in the pool, followed by its value. It is
            // recorded before the text is appended, so the pool's size is the offset: for "m" and
            // "m/s" the pool is "mm/s" and the keys are {0, 1, 0} and {1, 3, 1}.
            sorted.push_back({static_cast<std::uint32_t>(pool.size()), static_cast<std::uint32_t>(keys[k].size()),
                              static_cast<std::uint32_t>(k)});
            pool += keys[k];
        }
        // Only the key records are put in the order of their texts. The pool keeps the order of
        // entry, so the offsets stay valid.
        std::sort(sorted.begin(), sorted.end(), [&](const FlatTextTable::Key& a, const FlatTextTable::Key& b) {
            return FlatTextTable::TextOf(pool, a) < FlatTextTable::TextOf(pool, b);
        });
        // The pool is given away only after sorting, because the comparison reads the texts from
        // it.
        flat.Build(std::move(pool), sorted);
    }

    // The tree's answer as a key index, -1 for none.
    int TreeLongest(const wchar_t* text, int size, int* length) const
    {
        // A negative size means a terminated text. The tree has a separate overload for that,
        // while the flat table takes the negative size itself.
        const int* found = size < 0 ? tree.FindLongest(text, length) : tree.FindLongest(text, size, length);
        return found ? *found : -1;
    }
    int FlatLongest(const wchar_t* text, int size, int* length) const
    {
        const std::uint32_t found = flat.FindLongest(text, size, length);
        return found == FlatTextTable::kNone ? -1 : static_cast<int>(found);
    }

    // Declared before the tree that points into it, so it is destroyed after the tree.
    std::vector<int> values;
    TextTrie<int> tree;
    FlatTextTable flat;
};

// Every answer of both tables for text, at every bound and unbounded.
void ExpectSameAnswers(const BothTables& tables, const std::wstring& text)
{
    const int size = static_cast<int>(text.size());
    // The bounds run from -1, meaning unbounded, to one past the text. For "ab" they are -1, 0, 1,
    // 2 and 3, and the last one takes in the terminating zero.
    for (int bound = -1; bound <= size + 1; ++bound) {
        SCOPED_TRACE(::testing::Message() << "bound " << bound);
        // No look-up can give this length, so a write without a match shows up as a difference.
        int treeLength = -7;
        int flatLength = -7;
        EXPECT_EQ(tables.FlatLongest(text.c_str(), bound, &flatLength),
                  tables.TreeLongest(text.c_str(), bound, &treeLength));
        EXPECT_EQ(flatLength, treeLength) << "the length is written only with a match";
        // The question about longer keys is asked with an explicit size only, so the unbounded
        // round leaves it out.
        if (bound >= 0) {
            EXPECT_EQ(tables.flat.IsFrontOfLongerKey(text.c_str(), bound), tables.tree.IsFrontOfLongerKey(text.c_str(), bound));
        }
    }
}

// Makes a text readable in failure messages: printable ASCII stays as it is and every other
// element becomes its number, so an a followed by U+00B2 gives "a<178>".
std::string Shown(const std::wstring& text)
{
    std::string shown;
    for (wchar_t c : text)
        shown += (c >= 0x20 && c < 0x7F) ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
    return shown;
}

} // namespace

TEST(FlatTextTable, ComparedWithThePrefixTreeOnRandomKeysAndTexts)
{
    // A small alphabet makes long shared fronts, keys that are fronts of
    // others and edges that split; a surrogate pair, a zero and an element
    // above the code points are among the texts' elements.
    const char16_t keyUnits[] = {u'a', u'b', u'm', u'/', u'\u00B2', 0xD83D, 0xDE00};
    const wchar_t textUnits[] = {L'a', L'b', L'm', L'/', L'\u00B2', 0xD83D, 0xDE00,
                                 static_cast<wchar_t>(0x1F600), static_cast<wchar_t>(0x110000), L'\0', L'x'};
    // The fixed seed gives the same keys and texts in each run, so a reported round can be
    // repeated.
    std::mt19937 random(16);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        std::vector<std::u16string> keys;
        const int count = 1 + static_cast<int>(random() % 40);
        while (static_cast<int>(keys.size()) < count) {
            // Lengths run from 1 to 6, which keeps the empty key out, as the comparison requires.
            std::u16string key(1 + random() % 6, u'a');
            for (char16_t& c : key)
                c = keyUnits[random() % std::size(keyUnits)];
            // Repeated keys are dropped and drawn again until the wanted number of distinct ones
            // is reached.
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        }
        const BothTables tables(keys);
        ASSERT_EQ(tables.flat.Count(), static_cast<int>(keys.size()));

        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(tables.flat.Find(keys[k]), k);
            // The lengthened text may happen to be another key, so the expected answer is taken
            // from the tree and not assumed to be none.
            const std::u16string longer = keys[k] + u"a";
            const int* inTree = tables.tree.Find(longer);
            EXPECT_EQ(tables.flat.Find(longer), inTree ? static_cast<std::uint32_t>(*inTree) : FlatTextTable::kNone);
            // Cutting off the last unit may leave another key, a mere front of keys or, for a key
            // of one unit, the empty text.
            EXPECT_EQ(tables.flat.Find(keys[k].substr(0, keys[k].size() - 1)),
                      [&] {
                          const int* front = tables.tree.Find(keys[k].substr(0, keys[k].size() - 1));
                          return front ? static_cast<std::uint32_t>(*front) : FlatTextTable::kNone;
                      }());
            // Each code unit becomes one wide element, so a surrogate pair in a key is looked up
            // here as two separate elements.
            std::wstring asText(keys[k].begin(), keys[k].end());
            SCOPED_TRACE(Shown(asText));
            // The added letter gives the look-up something behind the key, which may also lead it
            // on into a longer key.
            ExpectSameAnswers(tables, asText + L"m");
        }
        for (int t = 0; t < 40; ++t) {
            std::wstring text(random() % 8, L'a');
            for (wchar_t& c : text)
                c = textUnits[random() % std::size(textUnits)];
            SCOPED_TRACE(Shown(text));
            ExpectSameAnswers(tables, text);
        }
    }
}

TEST(FlatTextTable, EmptyAndDegenerateLookUps)
{
    // A table that was never built must answer like one built from no keys.
    FlatTextTable unbuilt;
    int length = -7;
    EXPECT_EQ(unbuilt.FindLongest(L"m", -1, &length), FlatTextTable::kNone);
    EXPECT_FALSE(unbuilt.IsFrontOfLongerKey(L"m", 1));
    EXPECT_EQ(unbuilt.Find(u"m"), FlatTextTable::kNone);

    FlatTextTable empty;
    empty.Build(std::u16string(), {});
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.FindLongest(L"m", -1, &length), FlatTextTable::kNone);
    // The length has kept its first value through the failed look-ups on both tables.
    EXPECT_EQ(length, -7);

    const BothTables tables({u"m", u"m/s"});
    EXPECT_EQ(tables.flat.FindLongest(nullptr, -1, &length), FlatTextTable::kNone);
    EXPECT_FALSE(tables.flat.IsFrontOfLongerKey(nullptr, 1));
    EXPECT_FALSE(tables.flat.IsFrontOfLongerKey(L"m", 0)) << "nothing typed is not the front of a text";
    EXPECT_EQ(tables.flat.Find(u""), FlatTextTable::kNone);
    // The value 1 is the index of "m/s". Stopping at the shorter key "m" would give 0.
    EXPECT_EQ(tables.flat.FindLongest(L"m/s", -1, nullptr), 1u) << "no length asked for";
}
