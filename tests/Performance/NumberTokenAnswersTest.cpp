// The number-token table answers ASCII characters from a table that is made
// again after every change of the entries. Each step below changes the
// settings of one formatter and checks the answers right after, so that an
// answer kept from before a change shows up as a wrong kind or length.
#include "Formatter/NumberTokenTable.h"
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/TextTrie.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace norvel::platform::core::units;

namespace {

struct Answer {
    const wchar_t* text;
    int kind;
    int length;
};

struct Step {
    const char* name;
    std::function<void(UnitsFormatterImp&)> change;
    std::vector<Answer> answers;
};

TEST(NumberTokenAnswers, FollowEveryChangeOfTheSettings)
{
    UnitsFormatterImp f(L"en-US");
    const NumberTokenTable& t = f.GetNumberTokenTable();
    const Step steps[] = {
        {"defaults", [](UnitsFormatterImp&) {},
         {{L"5", 5, 1}, {L"x", eNTPositiveSign, 0}, {L"e", eNTExponent, 1}, {L",", eNTGroupSeparator, 1},
          {L".5", eNTDecimalSeparator, 1}, {L"-", eNTNegativeSign, 1}}},
        {"a longer decimal separator", [](UnitsFormatterImp& g) { g.SetNumberDecimalSeparator(L"..."); },
         {{L"...5", eNTDecimalSeparator, 3}, {L".5", eNTPositiveSign, 0}}},
        {"a group separator that starts the decimal one", [](UnitsFormatterImp& g) { g.SetNumberGroupSeparator(L"."); },
         {{L"...5", eNTDecimalSeparator, 3}, {L".5", eNTGroupSeparator, 1}, {L",", eNTPositiveSign, 0}}},
        {"the decimal separator takes the group separator's text over",
         [](UnitsFormatterImp& g) { g.SetNumberDecimalSeparator(L"."); },
         {{L".5", eNTDecimalSeparator, 1}, {L"...5", eNTDecimalSeparator, 1}, {L";", eNTPositiveSign, 0}}},
        // The old group separator's text is the decimal one's now, so it stays:
        // the new text is only entered.
        {"a group separator entered without a removal", [](UnitsFormatterImp& g) { g.SetNumberGroupSeparator(L";"); },
         {{L";5", eNTGroupSeparator, 1}, {L".5", eNTDecimalSeparator, 1}}},
        {"a positive sign of its own", [](UnitsFormatterImp& g) { g.SetPositiveSign(L"+"); },
         {{L"x", -1, 0}, {L"+5", eNTPositiveSign, 1}}},
        {"other digits", [](UnitsFormatterImp& g) { g.SetNativeDigits(L"abcdfghijk"); },
         {{L"5", -1, 0}, {L"f", 4, 1}, {L"e", eNTExponent, 1}, {L"a", 0, 1}}},
        {"a negative sign that is a word", [](UnitsFormatterImp& g) { g.SetNegativeSign(L"minus"); },
         {{L"-", -1, 0}, {L"minus5", eNTNegativeSign, 5}, {L"m", -1, 0}}},
    };
    for (const Step& step : steps) {
        step.change(f);
        for (const Answer& a : step.answers) {
            int length = -7;
            EXPECT_EQ(t.FindLongest(a.text, length), a.kind) << step.name << ": " << a.text[0];
            if (a.kind >= 0) {
                EXPECT_EQ(length, a.length) << step.name << ": " << a.text[0];
            }
        }
    }
}


// The table is a small array searched whole; a prefix tree of the same
// entries is the reference for every answer. Random changes over a small
// alphabet (with a character beyond the basic plane, one beyond Unicode and
// a lone surrogate, each read the way a caller's wide text is read) make
// keys that are prefixes of each other, shared, removed and entered again.
TEST(NumberTokenAnswers, LongestEntryIsThePrefixTreesAnswer)
{
    const wchar_t alphabet[] = {L'1', L'.', L',', L'-', L'e', L'\u00A0', L'\u066B',
                                static_cast<wchar_t>(0x1D7CE), static_cast<wchar_t>(0x110000),
                                static_cast<wchar_t>(0xD835)};
    std::mt19937 random(20261224);
    auto word = [&](int maxLength) {
        std::wstring w(std::uniform_int_distribution<int>(0, maxLength)(random), L' ');
        for (wchar_t& c : w)
            c = alphabet[std::uniform_int_distribution<int>(0, std::size(alphabet) - 1)(random)];
        return w;
    };
    auto units = [](const std::wstring& w) {
        std::u16string u;
        for (wchar_t c : w)
            u.push_back(static_cast<char16_t>(static_cast<unsigned short>(c)));
        return u;
    };
    static int kinds[eNTExponent + 1];
    for (int k = 0; k <= eNTExponent; ++k)
        kinds[k] = k;

    for (int round = 0; round < 200; ++round) {
        NumberTokenTable table;
        TextTrie<int> reference;
        for (int change = 0; change < 24; ++change) {
            const std::wstring key = word(3);
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
                const bool removed = reference.Remove(QString::fromStdU16String(units(key))) == 0;
                ASSERT_EQ(table.Remove(key), removed) << round << "/" << change;
            } else {
                const int kind = std::uniform_int_distribution<int>(0, eNTExponent)(random);
                table.Enter(key, kind);
                reference.Insert(units(key), &kinds[kind], false, true);
            }
            if (change % 3 == 0)
                table.Settle();
            for (int probe = 0; probe < 8; ++probe) {
                const std::wstring text = word(5);
                int length = -7;
                int expectedLength = -7;
                const int* expected = reference.FindLongest(text.c_str(), &expectedLength);
                ASSERT_EQ(table.FindLongest(text.c_str(), length), expected ? *expected : -1)
                    << round << "/" << change << "/" << probe;
                if (expected) {
                    ASSERT_EQ(length, expectedLength) << round << "/" << change << "/" << probe;
                }
                const int* exact = reference.Find(units(text));
                ASSERT_EQ(table.Find(text), exact ? *exact : -1) << round << "/" << change << "/" << probe;
            }
        }
    }
}


// Formatters start from one table entered for the process; each must have a
// copy of its own, which a change of its settings leaves the others' alone.
TEST(NumberTokenAnswers, EachFormatterChangesOnlyItsOwnTable)
{
    UnitsFormatterImp changed(L"en-US");
    UnitsFormatterImp other(L"en-US");
    changed.SetNumberDecimalSeparator(L",");
    changed.SetNegativeSign(L"minus");
    UnitsFormatterImp later(L"en-US");
    for (const UnitsFormatterImp* f : {&other, &later}) {
        int length = -7;
        EXPECT_EQ(f->GetNumberTokenTable().FindLongest(L",5", length), eNTGroupSeparator);
        EXPECT_EQ(f->GetNumberTokenTable().FindLongest(L".5", length), eNTDecimalSeparator);
        EXPECT_EQ(f->GetNumberTokenTable().FindLongest(L"-5", length), eNTNegativeSign);
        EXPECT_EQ(f->GetNumberTokenTable().Find(L"minus"), -1);
    }
    int length = -7;
    EXPECT_EQ(changed.GetNumberTokenTable().FindLongest(L",5", length), eNTDecimalSeparator);
    EXPECT_EQ(changed.GetNumberTokenTable().FindLongest(L"minus5", length), eNTNegativeSign);
    EXPECT_EQ(length, 5);
}

} // namespace
