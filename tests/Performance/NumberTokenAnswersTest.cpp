// The number-token table answers ASCII characters from a table that is made
// again after every change of the entries. Each step below changes the
// settings of one formatter and checks the answers right after, so that an
// answer kept from before a change shows up as a wrong kind or length.
#include "Formatter/NumberTokenTable.h"
#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
