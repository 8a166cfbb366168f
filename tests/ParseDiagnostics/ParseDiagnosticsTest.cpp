// Why a text could not be read, and where: each reason, with positions in
// UTF-16 units of the caller's own text (surrogate pairs and pasted
// characters included), and the diagnostics overload answering as Parse.
#include "NvUnitIds.h"
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;
namespace Length = UnitIds::Length;

namespace {

// The caller's text as the interface takes it: one UTF-16 unit an element.
std::vector<wchar_t> Wide(const char16_t* text)
{
    std::vector<wchar_t> out;
    for (const char16_t* p = text; *p; ++p)
        out.push_back(wchar_t(*p));
    out.push_back(0);
    return out;
}

std::string Printable(const char16_t* text)
{
    return QString::fromUtf16(text).toStdString();
}

struct Case {
    const char16_t* text;
    int unit;
    ParseProblem problem;
    int position;
    int length;
};

TEST(ParseDiagnostics, EachReasonWithItsPlace)
{
    const Case cases[] = {
        {u"", Length::Unit::Meter, ePPEmptyText, 0, 0},
        {u"   ", Length::Unit::Meter, ePPNothingRead, 0, 3},
        {u"5 qq", Length::Unit::Meter, ePPUnknownWord, 2, 2},
        {u"5 m qq", Length::Unit::Meter, ePPUnknownWord, 4, 2},
        {u"5 kg", Length::Unit::Meter, ePPWrongDimension, 0, 4},
        {u"  5 kg ", Length::Unit::Meter, ePPWrongDimension, 2, 4},
        {u"1.2.3 m", Length::Unit::Meter, ePPMalformedNumber, 0, 5},
        {u"5 m//s", UnitIds::Velocity::Unit::MeterPerSecond, ePPMissingOperand, 3, 1}, // the slash with nothing after it
        {u"m", Length::Unit::Meter, ePPMissingOperand, 0, 1},
        {u"5 kg/(m\u00B7s\u00B2", UnitIds::Pressure::Unit::Pascal, ePPUnbalancedParenthesis, 5, 1},
        {u"5 kg/m\u00B7s\u00B2)", UnitIds::Pressure::Unit::Pascal, ePPUnbalancedParenthesis, 9, 1},
        // Texts that end before they are whole, as a field shows them while
        // they are typed.
        {u"5e", Length::Unit::Meter, ePPIncomplete, 0, 2},
        {u"5 m/", UnitIds::Velocity::Unit::MeterPerSecond, ePPIncomplete, 3, 1},
        {u"5 fe", Length::Unit::Meter, ePPIncomplete, 2, 2},
    };
    UnitsFormatter f(L"en-US");
    for (const Case& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        const std::vector<wchar_t> text = Wide(c.text);
        double value = -1;
        ParseDiagnostics d;
        EXPECT_EQ(f.Parse(text.data(), value, c.unit, &d), eEParseFailed);
        EXPECT_EQ(value, -1);
        EXPECT_EQ(d.problem, c.problem);
        EXPECT_EQ(d.position, c.position);
        EXPECT_EQ(d.length, c.length);
    }
}

TEST(ParseDiagnostics, PositionsAreInTheCallersOwnText)
{
    const Case cases[] = {
        // A surrogate pair is two units: the word after it starts at 5.
        {u"5 \U0001D45A qq", Length::Unit::Meter, ePPUnknownWord, 2, 2},
        {u"5 m \U0001D45A", Length::Unit::Meter, ePPUnknownWord, 4, 2},
        // Pasted characters the reading cleans up keep their places.
        {u"5\u00A0qq", Length::Unit::Meter, ePPUnknownWord, 2, 2},
        {u"\uFF15\u00A0m\u00D7qq", UnitIds::Area::Unit::SquareMeter, ePPUnknownWord, 4, 2},
        {u"5\u2009kg", Length::Unit::Meter, ePPWrongDimension, 0, 4},
    };
    UnitsFormatter f(L"en-US");
    for (const Case& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        const std::vector<wchar_t> text = Wide(c.text);
        double value = -1;
        ParseDiagnostics d;
        EXPECT_EQ(f.Parse(text.data(), value, c.unit, &d), eEParseFailed);
        EXPECT_EQ(d.problem, c.problem);
        EXPECT_EQ(d.position, c.position);
        EXPECT_EQ(d.length, c.length);
    }
}

TEST(ParseDiagnostics, WrongDimensionNamesWhatWasRead)
{
    UnitsFormatter f(L"en-US");
    double value = 0;
    ParseDiagnostics d;
    ASSERT_EQ(f.Parse(L"5 kg", value, Length::Unit::Meter, &d), eEParseFailed);
    EXPECT_EQ(d.group, UnitIds::Mass::Group);
    const int mass[7] = {0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(d.dimension, mass, sizeof mass), 0);

    // A quantity no group has: its dimension, and no group.
    ASSERT_EQ(f.Parse(L"5 kg\u00B7m\u00B3", value, Length::Unit::Meter, &d), eEParseFailed);
    EXPECT_EQ(d.problem, ePPWrongDimension);
    EXPECT_EQ(d.group, 0);
    const int odd[7] = {3, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(d.dimension, odd, sizeof odd), 0);
}

TEST(ParseDiagnostics, AnswersAsParseDoes)
{
    // The same result and value as the call without diagnostics, for texts
    // the ordinary and the second reading take, and a success says so.
    const char16_t* texts[] = {u"5 ft", u"5 ft 3 in", u"5\u00A0m", u"12 in", u"3/4", u"5 qq", u"5 kg"};
    UnitsFormatter f(L"en-US");
    for (const char16_t* t : texts) {
        SCOPED_TRACE(Printable(t));
        const std::vector<wchar_t> text = Wide(t);
        double plain = -1;
        double diagnosed = -1;
        ParseDiagnostics d;
        d.problem = ePPOther;
        d.position = 99;
        const ErrorCode expected = f.Parse(text.data(), plain, Length::Unit::Meter);
        EXPECT_EQ(f.Parse(text.data(), diagnosed, Length::Unit::Meter, &d), expected);
        EXPECT_EQ(diagnosed, plain);
        if (expected == eEOk) {
            EXPECT_EQ(d.problem, ePPNone);
            EXPECT_EQ(d.position, 0);
        } else {
            EXPECT_NE(d.problem, ePPNone);
        }
    }
    double value = 0;
    EXPECT_EQ(f.Parse(L"5 m", value, Length::Unit::Meter, nullptr), eEOk);
}

TEST(ParseDiagnostics, AnOlderSmallerStructIsNotWrittenPast)
{
    // A host built when the struct ended after length: group and dimension
    // lie beyond what it has, and must stay as they were.
    UnitsFormatter f(L"en-US");
    ParseDiagnostics d;
    d.structSize = unsigned(offsetof(ParseDiagnostics, group));
    d.group = 12345;
    double value = 0;
    EXPECT_EQ(f.Parse(L"5 kg", value, Length::Unit::Meter, &d), eEParseFailed);
    EXPECT_EQ(d.problem, ePPWrongDimension);
    EXPECT_EQ(d.structSize, unsigned(offsetof(ParseDiagnostics, group)));
    EXPECT_EQ(d.group, 12345);
}

TEST(ParseDiagnostics, QStringViewPositionsAreThoseOfTheView)
{
    UnitsFormatter f(L"en-US");
    const QString line = QStringLiteral("x: 5 qq");
    double value = 0;
    ParseDiagnostics d;
    EXPECT_EQ(f.parse(QStringView(line).mid(3), value, Length::Unit::Meter, &d), eEParseFailed);
    EXPECT_EQ(d.problem, ePPUnknownWord);
    EXPECT_EQ(d.position, 2);
    EXPECT_EQ(d.length, 2);
}

} // namespace

namespace {

struct PatternCase {
    const wchar_t* pattern;
    ErrorCode code;
    ParseProblem problem;
    int position;
    int length;
};

TEST(SymbolStringDiagnostics, WhereAPatternBreaks)
{
    const PatternCase cases[] = {
        {L"{0} yd", eEOk, ePPNone, 0, 0},
        {L"{0}{1}", eEFailed, ePPMalformedPattern, 3, 1},  // a placeholder right after one
        {L"{x} m", eEFailed, ePPMalformedPattern, 1, 1},   // no digit after "{"
        {L"{0 m", eEFailed, ePPMalformedPattern, 2, 1},    // a placeholder not closed
        {L"{0} m}", eEFailed, ePPMalformedPattern, 5, 1},  // a lone "}"
        {L"m {", eEFailed, ePPMalformedPattern, 3, 0},     // ends inside a placeholder
        {L"{9} m", eEFailed, ePPOther, 0, 5},              // well formed, but no part 9 of the symbol
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.pattern).toStdString());
        for (bool parsing : {false, true}) {
            UnitsFormatter f(L"en-US");
            ParseDiagnostics d;
            d.problem = ePPOther;
            const ErrorCode code = parsing ? f.SetSymbolParsingString(Length::Symbol::m, c.pattern, &d)
                                           : f.SetSymbolFormattingString(Length::Symbol::m, c.pattern, &d);
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(d.problem, c.problem);
            EXPECT_EQ(d.position, c.position);
            EXPECT_EQ(d.length, c.length);
        }
    }
    // Refused for an id no symbol has.
    UnitsFormatter f(L"en-US");
    ParseDiagnostics d;
    EXPECT_EQ(f.SetSymbolParsingString(0x7F2001, L"{0} q", &d), eEFailed);
    EXPECT_EQ(d.problem, ePPOther);
}

} // namespace
