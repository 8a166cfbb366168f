// A new version of the parse texts starts as a copy of the current table;
// the copy must answer every look-up as the source does, stay independent
// of it, and never delete values it only refers to.
#include "Parser/TextTrie.h"

#include <gtest/gtest.h>

#include <string>

using norvel::platform::core::units::TextTrie;

namespace {

TEST(TextTrieCopy, AnswersAsTheSourceAndStaysApart)
{
    int values[6] = {0, 1, 2, 3, 4, 5};
    TextTrie<int> source;
    const char16_t* keys[] = {u"m", u"m/s", u"mm", u"min", u"\u00B0", u""};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(source.Insert(keys[i], &values[i], false, false), 0);
    // An owned value stays the source's to delete.
    int* owned = new int(42);
    ASSERT_EQ(source.Insert(u"kg", owned, true, false), 0);

    TextTrie<int> copy;
    ASSERT_EQ(copy.Insert(u"stale", &values[0], false, false), 0);
    copy.CopyFrom(source);

    struct Case {
        const wchar_t* text;
        const int* value;
        int length;
    };
    const Case cases[] = {
        {L"m/s2", &values[1], 3}, {L"mm", &values[2], 2}, {L"mi", &values[0], 1},
        {L"min", &values[3], 3},  {L"\u00B0C", &values[4], 1}, {L"x", &values[5], 0},
        {L"kg", owned, 2},        {L"stale", &values[5], 0},
    };
    for (const Case& c : cases) {
        int fromSource = -1;
        int fromCopy = -1;
        EXPECT_EQ(copy.FindLongest(c.text, &fromCopy), c.value) << c.value - values;
        EXPECT_EQ(fromCopy, c.length);
        EXPECT_EQ(source.FindLongest(c.text, &fromSource), c.value);
        EXPECT_EQ(fromSource, c.length);
    }
    EXPECT_EQ(copy.Count(), source.Count());

    // Changes to the copy leave the source alone, and first-wins still holds.
    EXPECT_EQ(copy.Insert(u"m", &values[4], false, false), 1);
    EXPECT_EQ(copy.Insert(u"ms", &values[4], false, false), 0);
    int length = 0;
    EXPECT_EQ(source.FindLongest(L"ms", &length), &values[0]);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(copy.Remove(QStringLiteral("kg")), 0);
    EXPECT_EQ(source.FindLongest(L"kg", &length), owned); // still there, and not deleted
    EXPECT_EQ(*owned, 42);
}

} // namespace
