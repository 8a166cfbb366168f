// Tests of the longest-prefix table: matching, first-wins insertion,
// removal with node merging, ownership, and the text forms it reads.
#include "Parser/TextTrie.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

using norvel::platform::core::units::TextTrie;

namespace {

struct Base
{
    explicit Base(int id) : id(id) {}
    // Owned values are deleted through Base*, so the destructor must be virtual for the one in
    // Counted to run.
    virtual ~Base() = default;
    int id;
};

// Counts deletions so ownership can be observed; deleted only through Base*.
struct Counted : Base
{
    Counted(int id, int* deleted) : Base(id), deleted(deleted) {}
    ~Counted() override { ++*deleted; }
    // Points to a counter in the test, which must outlive the object because the destructor writes
    // to it.
    int* deleted;
};

struct Lookup
{
    const char16_t* text;
    int expectedId;  // 0: no match
    // Compared only when a match is expected; without one the length must stay untouched.
    int expectedLength;
};

// What a longest-prefix look-up of text must find in a plain map of keys:
// the value of its longest front that is a key and that front's length,
// or null and -1.
std::pair<Base*, int> LongestInOracle(const std::map<std::u16string, Base*>& oracle, const std::u16string& text)
{
    std::pair<Base*, int> found{nullptr, -1};
    // Starts at 0 so that an empty key is found too, and ends with the whole text. Later hits
    // overwrite shorter ones: with keys "a" and "ab", the text "abc" gives "a" at 1, "ab" at 2 and
    // nothing at 3, so the result is "ab" with length 2.
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const auto it = oracle.find(text.substr(0, n));
        if (it != oracle.end())
            found = {it->second, static_cast<int>(n)};
    }
    return found;
}

} // namespace

TEST(TextTrie, LongestPrefixWins)
{
    TextTrie<Base> trie;
    Base m(1), mm(2), km(3), kmh(4);
    ASSERT_EQ(trie.Insert(u"m", &m, false, false), 0);
    ASSERT_EQ(trie.Insert(u"mm", &mm, false, false), 0);
    ASSERT_EQ(trie.Insert(u"km", &km, false, false), 0);
    ASSERT_EQ(trie.Insert(u"km/h", &kmh, false, false), 0);

    // The texts "km/" and "km/s" lead into the key "km/h" without completing it, so the answer
    // falls back to "km". The text "k" ends before any key is complete, and the leading space in "
    // m" is not skipped.
    const Lookup cases[] = {
        {u"mm2", 2, 2}, {u"m2", 1, 1}, {u"m", 1, 1}, {u"mmm", 2, 2}, {u"x", 0, 0},
        {u"", 0, 0}, {u"k", 0, 0}, {u"km/", 3, 2}, {u"km/h!", 4, 4}, {u"km/s", 3, 2},
        {u" m", 0, 0},
    };
    for (const Lookup& c : cases) {
        // The start value cannot be a real length, so it reveals a write made without a match.
        int length = -7;
        Base* found = trie.FindLongest(c.text, &length);
        if (c.expectedId == 0) {
            EXPECT_EQ(found, nullptr) << std::u16string(c.text).size();
            EXPECT_EQ(length, -7) << "length written without a match";
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->id, c.expectedId);
            EXPECT_EQ(length, c.expectedLength);
        }
    }
    // Looking up texts, with or without a match, must not add entries.
    EXPECT_EQ(trie.Count(), 4);
}

// Each Insert returning 0 shows that the key was new, so neither letter case nor look-alike
// characters are folded together.
TEST(TextTrie, KeysAreExactCodeUnits)
{
    TextTrie<Base> trie;
    Base lower(1), upper(2), micro(3), mu(4);
    EXPECT_EQ(trie.Insert(u"m", &lower, false, false), 0);
    EXPECT_EQ(trie.Insert(u"M", &upper, false, false), 0);
    // MICRO SIGN and GREEK SMALL LETTER MU look alike but are separate keys.
    EXPECT_EQ(trie.Insert(u"\u00B5m", &micro, false, false), 0);
    EXPECT_EQ(trie.Insert(u"\u03BCm", &mu, false, false), 0);
    int length = 0;
    EXPECT_EQ(trie.FindLongest(u"M", &length), &upper);
    EXPECT_EQ(trie.FindLongest(u"m", &length), &lower);
    EXPECT_EQ(trie.FindLongest(u"\u00B5m", &length), &micro);
    EXPECT_EQ(trie.FindLongest(u"\u03BCm", &length), &mu);
    EXPECT_EQ(trie.FindLongest(u" m", &length), nullptr) << "no trimming";
}

TEST(TextTrie, InsertIsFirstWinsUnlessReplacing)
{
    int deleted = 0;
    TextTrie<Base> trie;
    auto* first = new Counted(1, &deleted);
    auto* second = new Counted(2, &deleted);
    auto* third = new Counted(3, &deleted);

    ASSERT_EQ(trie.Insert(u"ft", first, true, false), 0);
    // A result of 1 means refused: the key exists and replacing was not asked for. The trie then
    // takes no ownership, so the test has to delete the object itself.
    EXPECT_EQ(trie.Insert(u"ft", second, true, false), 1);
    int length = 0;
    EXPECT_EQ(trie.FindLongest(u"ft", &length), first);
    EXPECT_EQ(deleted, 0) << "a refused value stays the caller's";
    delete second;
    EXPECT_EQ(deleted, 1);

    // The trie owns the first value and deletes it here, which adds to the deletion of the refused
    // one and gives 2. The number of keys stays at 1.
    EXPECT_EQ(trie.Insert(u"ft", third, true, true), 0);
    EXPECT_EQ(deleted, 2) << "the owned old value is deleted on replace";
    EXPECT_EQ(trie.FindLongest(u"ft", &length), third);
    EXPECT_EQ(trie.Count(), 1);

    // Re-entering the same pointer must not delete it.
    EXPECT_EQ(trie.Insert(u"ft", third, true, true), 0);
    // Deleting the old value before comparing the pointers would have destroyed the object being
    // entered.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(trie.FindLongest(u"ft", &length), third);
}

TEST(TextTrie, NotOwnedValuesAreNeverDeleted)
{
    int deleted = 0;
    // These objects live on the stack, so a delete by the trie would be invalid. The same object
    // may also stand under two keys, since neither entry owns it.
    Counted a(1, &deleted), b(2, &deleted);
    {
        TextTrie<Base> trie;
        trie.Insert(u"a", &a, false, false);
        trie.Insert(u"a", &b, false, true);
        trie.Insert(u"b", &a, false, false);
        EXPECT_EQ(trie.Remove(QStringLiteral("b")), 0);
    }
    // Checked after the trie has ended but before a and b leave their scope, when their own
    // destructors raise the counter.
    EXPECT_EQ(deleted, 0);
}

TEST(TextTrie, DestructionAndClearDeleteOwnedValuesThroughBase)
{
    int deleted = 0;
    {
        TextTrie<Base> trie;
        // One key is a front of the other and the empty key is a front of both, so clearing has to
        // reach values that have further keys below them.
        trie.Insert(u"in", new Counted(1, &deleted), true, false);
        trie.Insert(u"inch", new Counted(2, &deleted), true, false);
        trie.Insert(u"", new Counted(3, &deleted), true, false);
        trie.Clear();
        EXPECT_EQ(deleted, 3);
        EXPECT_TRUE(trie.IsEmpty());
        int length = 0;
        EXPECT_EQ(trie.FindLongest(u"inch", &length), nullptr);
        // A cleared trie can be filled again. This value is left for the destructor, which brings
        // the count from 3 to 4.
        trie.Insert(u"yd", new Counted(4, &deleted), true, false);
    }
    EXPECT_EQ(deleted, 4);
}

TEST(TextTrie, EmptyKeyMatchesEverywhereBelowLongerKeys)
{
    TextTrie<Base> trie;
    Base empty(1), m(2);
    ASSERT_EQ(trie.Insert(u"", &empty, false, false), 0);
    ASSERT_EQ(trie.Insert(u"m", &m, false, false), 0);
    int length = -1;
    // No other key fits, so the empty key answers with a length of 0. A caller must tell a match
    // by the returned pointer and not by a positive length.
    EXPECT_EQ(trie.FindLongest(u"xyz", &length), &empty);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(trie.FindLongest(u"", &length), &empty);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(trie.FindLongest(u"m2", &length), &m);
    EXPECT_EQ(length, 1);
    // A partial walk into a longer key falls back to the empty key.
    Base mile(3);
    trie.Insert(u"mile", &mile, false, false);
    // The walk stops inside "mile", but it has already passed the key "m", which is longer than
    // the empty key and therefore wins.
    EXPECT_EQ(trie.FindLongest(u"mil", &length), &m);
    EXPECT_EQ(length, 1);
    // The literal is empty but not null, so it names the empty key. Removing it leaves texts that
    // start with no other key without a match, and a second removal reports 1.
    EXPECT_EQ(trie.Remove(QStringLiteral("")), 0);
    EXPECT_EQ(trie.FindLongest(u"xyz", &length), nullptr);
    EXPECT_EQ(trie.Remove(QStringLiteral("")), 1);
}

TEST(TextTrie, NullKeysAndTextsAreRefused)
{
    TextTrie<Base> trie;
    Base v(1);
    EXPECT_EQ(trie.Insert(QString(), &v, false, false), 1);
    // The casts choose the overload, so that the null check of each text form is tested on its
    // own.
    EXPECT_EQ(trie.Insert(static_cast<const wchar_t*>(nullptr), &v, false, false), 1);
    EXPECT_EQ(trie.Insert(static_cast<const char16_t*>(nullptr), &v, false, false), 1);
    EXPECT_TRUE(trie.IsEmpty()) << "a null key is not the empty key";
    EXPECT_EQ(trie.Remove(QString()), 1);
    // With the empty key present, every text that is not null has a match. The null results below
    // therefore come from the null text and not from a missing key.
    trie.Insert(u"", &v, false, false);
    int length = 5;
    EXPECT_EQ(trie.FindLongest(static_cast<const char16_t*>(nullptr), &length), nullptr);
    EXPECT_EQ(trie.FindLongest(static_cast<const wchar_t*>(nullptr), &length), nullptr);
    EXPECT_EQ(trie.FindLongest(static_cast<const QChar*>(nullptr), &length), nullptr);
    EXPECT_EQ(trie.FindLongest(QStringView(), &length), nullptr);
    // None of the refused look-ups wrote the length.
    EXPECT_EQ(length, 5);
    EXPECT_EQ(trie.FindLongest(u"a", nullptr), &v) << "the length is optional";
}

TEST(TextTrie, RemoveMergesAndKeepsOtherKeys)
{
    TextTrie<Base> trie;
    Base m(1), mm(2), abc(3), abd(4), ab(5);
    trie.Insert(u"m", &m, false, false);
    trie.Insert(u"mm", &mm, false, false);
    int length = 0;

    EXPECT_EQ(trie.Remove(QStringLiteral("cm")), 1) << "never entered";
    EXPECT_EQ(trie.Remove(QStringLiteral("mmm")), 1) << "longer than any key";
    EXPECT_EQ(trie.Remove(QStringLiteral("mm")), 0);
    EXPECT_EQ(trie.Remove(QStringLiteral("mm")), 1) << "already gone";
    // With "mm" gone its front "m" must still answer, now with length 1 where it would have been 2
    // before.
    EXPECT_EQ(trie.FindLongest(u"mm2", &length), &m);
    EXPECT_EQ(length, 1);

    // "ab" exists only as a split point, never as a key.
    trie.Insert(u"abc", &abc, false, false);
    trie.Insert(u"abd", &abd, false, false);
    // The two keys part after "ab", but no value was entered there, so there is nothing to remove
    // and both keys stay.
    EXPECT_EQ(trie.Remove(QStringLiteral("ab")), 1);
    // Only "abc" is left below the split point, and it must still be found whole although its
    // neighbour is gone.
    EXPECT_EQ(trie.Remove(QStringLiteral("abd")), 0);
    EXPECT_EQ(trie.FindLongest(u"abcx", &length), &abc);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(trie.FindLongest(u"abd", &length), nullptr);
    // The former split point must not start to answer as a key once the split has gone.
    EXPECT_EQ(trie.FindLongest(u"ab", &length), nullptr);
    // After merging, the edge must split again correctly.
    trie.Insert(u"ab", &ab, false, false);
    EXPECT_EQ(trie.FindLongest(u"ab!", &length), &ab);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(trie.FindLongest(u"abc", &length), &abc);
    // The keys left are "m", "ab" and "abc".
    EXPECT_EQ(trie.Count(), 3);
}

TEST(TextTrie, RemoveDeletesAnOwnedValue)
{
    int deleted = 0;
    TextTrie<Base> trie;
    trie.Insert(u"s", new Counted(1, &deleted), true, false);
    // Removing an owned value deletes it at once. The trie is still alive when the counter is
    // read.
    EXPECT_EQ(trie.Remove(QStringLiteral("s")), 0);
    EXPECT_EQ(deleted, 1);
}

TEST(TextTrie, WideTextsReadOneCodeUnitPerElement)
{
    TextTrie<Base> trie;
    Base deg(1), clef(2), clefA(3);
    trie.Insert(L"\u00B0", &deg, false, false);
    // U+1D11E as one 32-bit element becomes a surrogate pair in the key.
    const wchar_t clefKey[] = {static_cast<wchar_t>(0x1D11E), 0};
    trie.Insert(clefKey, &clef, false, false);
    // The exact look-up takes the same character as a surrogate pair, which shows that both forms
    // lead to one key.
    EXPECT_EQ(trie.Find(QString::fromUcs4(U"\U0001D11E")), &clef);
    const wchar_t clefAKey[] = {static_cast<wchar_t>(0x1D11E), L'a', 0};
    trie.Insert(clefAKey, &clefA, false, false);

    int length = 0;
    EXPECT_EQ(trie.FindLongest(L"\u00B0C", &length), &deg);
    EXPECT_EQ(length, 1);
    // The letter after the clef is in no key, so the shorter clef key must answer although a
    // longer one starts the same way.
    const wchar_t text[] = {static_cast<wchar_t>(0x1D11E), L'b', 0};
    EXPECT_EQ(trie.FindLongest(text, &length), &clef);
    EXPECT_EQ(length, 1) << "length counts the caller's elements";
    const wchar_t textA[] = {static_cast<wchar_t>(0x1D11E), L'a', 0};
    EXPECT_EQ(trie.FindLongest(textA, &length), &clefA);
    // The key has three code units, but the caller's text has two elements, and the length must
    // fit the caller's text.
    EXPECT_EQ(length, 2);
    // The same key read from UTF-16 text counts code units.
    EXPECT_EQ(trie.FindLongest(u"\U0001D11Eb", &length), &clef);
    // Here the clef is a pair of two code units, so the same match has length 2 where the wide
    // text gave 1.
    EXPECT_EQ(length, 2);

    // A key made of a lone high surrogate cannot end inside one element.
    Base high(4);
    trie.Insert(u"\xD834", &high, false, false);
    // U+1D100 splits into 0xD834 and 0xDD00, so its first half equals the key just entered. A
    // match would end in the middle of the element, and no length in the caller's elements could
    // express that.
    const wchar_t other[] = {static_cast<wchar_t>(0x1D100), 0};  // same high surrogate
    EXPECT_EQ(trie.FindLongest(other, &length), nullptr);
}

TEST(TextTrie, BoundedTextStopsAtItsSize)
{
    TextTrie<Base> trie;
    Base k(1), km(2), nul(3);
    trie.Insert(u"k", &k, false, false);
    trie.Insert(u"km", &km, false, false);
    const QString text = QStringLiteral("kmh");
    int length = 0;
    // The letter m still follows in memory, but the view ends before it, so the longer key "km"
    // must not be found.
    EXPECT_EQ(trie.FindLongest(QStringView(text).left(1), &length), &k);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(trie.FindLongest(QStringView(text), &length), &km);
    EXPECT_EQ(length, 2);
    // A QString key may hold a zero; a bounded text can reach past it.
    trie.Insert(QString::fromUtf16(u"k\0x", 3), &nul, false, false);
    const char16_t raw[] = {u'k', 0, u'x'};
    // The given size carries the look-up past the zero to the whole key of three units. No
    // terminator follows the x, so the size is also what ends the reading.
    EXPECT_EQ(trie.FindLongest(QStringView(raw, 3), &length), &nul);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(trie.FindLongest(raw, &length), &k) << "a terminated text stops at zero";
}

// Random inserts and removals over a small alphabet exercise every split and
// merge; a plain map with a brute-force longest-prefix search is the oracle.
TEST(TextTrie, AgreesWithBruteForceUnderRandomEdits)
{
    // The fixed seed repeats the same edits in each run, so a reported step can be reached again.
    std::mt19937 rng(12345);
    // Filled completely before the address of an element is taken, because growing the vector
    // would move its elements.
    std::vector<Base> values;
    for (int i = 0; i < 64; ++i)
        values.emplace_back(i + 1);
    auto randomText = [&](int maxLength) {
        // Only a, b and c occur, and a length of 0 is allowed. So few short keys keep meeting
        // again, which makes refusals, replacements and successful removals frequent, and the
        // empty key takes part as well.
        std::uniform_int_distribution<int> len(0, maxLength), ch(0, 2);
        std::u16string s(static_cast<std::size_t>(len(rng)), u'a');
        for (auto& c : s)
            c = static_cast<char16_t>(u'a' + ch(rng));
        return s;
    };

    TextTrie<Base> trie;
    std::map<std::u16string, Base*> oracle;
    for (int step = 0; step < 4000; ++step) {
        const std::u16string key = randomText(5);
        const QString qkey = QString::fromStdU16String(key);
        // 0 inserts without replacing, 1 inserts with replacing and 2 removes.
        const int op = std::uniform_int_distribution<int>(0, 2)(rng);
        if (op < 2) {
            Base* value = &values[std::uniform_int_distribution<int>(0, 63)(rng)];
            const bool replace = op == 1;
            const bool present = oracle.count(key) != 0;
            // A refusal is expected only for a key that is present when replacing was not asked
            // for. The oracle is changed by the same rule just below.
            EXPECT_EQ(trie.Insert(qkey, value, false, replace), present && !replace ? 1 : 0);
            if (!present || replace)
                oracle[key] = value;
        } else {
            // The map returns how many entries it erased, so 1 there goes with a result of 0 from
            // the trie, and 0 with a result of 1.
            EXPECT_EQ(trie.Remove(qkey), oracle.erase(key) ? 0 : 1);
        }
        ASSERT_EQ(trie.Count(), static_cast<int>(oracle.size()));

        // Texts may have up to 7 units and keys at most 5, so some look-ups have to stop before
        // the end of the text.
        const std::u16string text = randomText(7);
        const auto [expected, expectedLength] = LongestInOracle(oracle, text);
        // Starts at the oracle's length for no match. As the trie leaves the length alone in that
        // case, the two agree without a special branch.
        int length = -1;
        ASSERT_EQ(trie.FindLongest(text.c_str(), &length), expected) << "step " << step;
        ASSERT_EQ(length, expectedLength) << "step " << step;
        // The count is asked first because the map's index operator would add an entry for a
        // missing key and so spoil the oracle.
        ASSERT_EQ(trie.Find(qkey), oracle.count(key) ? oracle[key] : nullptr);
    }
}

// The first code unit of a text is looked up differently from the rest
// once the root has many children, and a root child disappears as soon as
// the last key under it goes. Keys of one to three units, whose first units
// (inside and outside ASCII) are many and whose further units are few, with
// clears and copies among the edits, keep the root growing past that point
// and its children emptying; the oracle is a plain map.
TEST(TextTrie, FirstCodeUnitsStayFoundWhileTheRootChanges)
{
    std::mt19937 rng(2468);
    std::vector<Base> values;
    for (int i = 0; i < 16; ++i)
        values.emplace_back(i + 1);
    std::u16string firstUnits;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        firstUnits += c;
    for (char16_t c = u'a'; c <= u'n'; ++c)
        firstUnits += c;
    // With these four units outside ASCII there are 26 + 14 + 4 = 44 possible first units.
    firstUnits += u"\u00B5\u2126\u00B0\u2032";
    auto randomText = [&](int maxLength) {
        std::uniform_int_distribution<int> len(0, maxLength), first(0, static_cast<int>(firstUnits.size()) - 1),
            next(0, 1);
        std::u16string s(static_cast<std::size_t>(len(rng)), u'a');
        // Only the first unit comes from the large set; the later ones are a or b. The keys
        // therefore spread widely at the root and little below it.
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = i == 0 ? firstUnits[static_cast<std::size_t>(first(rng))] : static_cast<char16_t>(u'a' + next(rng));
        return s;
    };
    // A failed ASSERT leaves only this lambda, so the loop of edits goes on and later steps are
    // still checked.
    auto expectAgrees = [](const TextTrie<Base>& trie, const std::map<std::u16string, Base*>& oracle,
                           const std::u16string& text, int step) {
        const auto [expected, expectedLength] = LongestInOracle(oracle, text);
        int length = -1;
        ASSERT_EQ(trie.FindLongest(text.c_str(), &length), expected) << "step " << step;
        ASSERT_EQ(length, expectedLength) << "step " << step;
        // None of the units used is a surrogate, so one code unit becomes one wide element and the
        // same length is expected from both text forms.
        const std::wstring wide(text.begin(), text.end());
        length = -1;
        ASSERT_EQ(trie.FindLongest(wide.c_str(), &length), expected) << "wide, step " << step;
        ASSERT_EQ(length, expectedLength) << "wide, step " << step;
    };

    TextTrie<Base> trie;
    // Kept across the steps, so that each CopyFrom after the first meets a trie that may still
    // hold older keys and has to replace them.
    TextTrie<Base> copy;
    std::map<std::u16string, Base*> oracle;
    for (int step = 0; step < 6000; ++step) {
        const int op = std::uniform_int_distribution<int>(0, 99)(rng);
        // Keys have at most two units and may be empty, while the texts looked up have up to
        // three.
        const std::u16string key = randomText(2);
        if (op < 45) {
            Base* value = &values[std::uniform_int_distribution<int>(0, 15)(rng)];
            // Replacing is off, so the oracle takes the value only when the trie reports that it
            // did. The older value stays in both when the key was there.
            if (trie.Insert(key, value, false, false) == 0)
                oracle.emplace(key, value);
        } else {
            trie.Remove(QString::fromStdU16String(key));
            oracle.erase(key);
        }
        // Clears both after steps 499, 999 and so on, so the root has to grow again from nothing.
        if (step % 500 == 499) {
            trie.Clear();
            oracle.clear();
        }
        for (int i = 0; i < 3; ++i)
            expectAgrees(trie, oracle, randomText(3), step);
        // The copy is compared right after it is made, before further edits let the trie and the
        // oracle move on. The values are not owned, so both tries can point to the same ones.
        if (step % 97 == 0) {
            copy.CopyFrom(trie);
            for (int i = 0; i < 8; ++i)
                expectAgrees(copy, oracle, randomText(3), step);
        }
    }
}

TEST(TextTrie, BoundedWideTextStopsAtSizeOrTerminator)
{
    TextTrie<Base> trie;
    Base m(1), ms(2), msq(3);
    trie.Insert(u"m", &m, false, false);
    trie.Insert(u"m/s", &ms, false, false);
    trie.Insert(u"m/s\u00B2", &msq, false, false);
    int length = 0;
    struct Case { int size; Base* expected; int expectedLength; };
    // Size 2 sees "m/" and falls back to "m". Size 99 is larger than the text, so the terminator
    // ends the reading with the full key of 4. A size of -1 finds nothing in this overload; it
    // does not mean unbounded.
    const Case cases[] = {{0, nullptr, 0}, {1, &m, 1}, {2, &m, 1}, {3, &ms, 3}, {4, &msq, 4}, {99, &msq, 4}, {-1, nullptr, 0}};
    for (const Case& c : cases) {
        // Reset for each case, so that a length left from an earlier match cannot pass for an
        // untouched one.
        length = -1;
        EXPECT_EQ(trie.FindLongest(L"m/s\u00B2", c.size, &length), c.expected) << c.size;
        EXPECT_EQ(length, c.expected ? c.expectedLength : -1) << c.size;
    }
}
