// The process-wide symbol table: built-in parse texts, the classes chosen
// per catalogue symbol, first-wins texts across locales, look-ups by id and
// the symbol texts for display.
#include "Parser/AngleSymbols.h"
#include "Parser/BearingSymbols.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"
#include "Symbols/GenericSymbol2.h"
#include "Symbols/LinearSymbol2.h"
#include "Symbols/PrimeDoublePrimeSymbol2.h"
#include "Units/NvUnitsDisplayNames.h"
#include "Parser/TextTrie.h"
#include "CatalogueSymbols.h"
#include "CoreUnits/UnitIdLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

using namespace norvel::platform::core::units;

namespace {

std::string Narrow(const std::wstring& text)
{
    QString q;
    for (wchar_t c : text)
        q.append(QChar(static_cast<ushort>(c)));
    return q.toStdString();
}

class SymbolTableTest : public ::testing::Test
{
protected:
    SymbolTable& table = SymbolTable::Instance();
    UnitsDisplayNames names{QStringLiteral("en-US")};

    IParseSymbol* Find(const std::wstring& text, int* length = nullptr)
    {
        int found = -1;
        IParseSymbol* symbol = table.FindParseSymbol(text.c_str(), found);
        if (length)
            *length = found;
        return symbol;
    }
    std::wstring Text(int id)
    {
        unsigned int length = 0;
        if (table.GetSymbolTextLength(id, length, names) != 0 || length == 0)
            return std::wstring();
        std::wstring text(length, L'\0');
        if (table.GetSymbolText(id, &text[0], length, names) != 0)
            return std::wstring();
        text.resize(length - 1);
        return text;
    }
    IParseSymbol* ParseSide(int id) { return SymbolCast<IParseSymbol>(table.GetSymbol(id, names)); }
};

struct BuiltInGroup
{
    std::vector<std::wstring> texts;
    const std::type_info& type;
};

const std::vector<BuiltInGroup>& BuiltInGroups()
{
    static const std::vector<BuiltInGroup> groups = {
        {{L"/"}, typeid(DivisionSymbol)},
        {{L" "}, typeid(SpaceSymbol)},
        {{L"\u00B7"}, typeid(MultiplicationSymbol)},
        {{L"\u00B2"}, typeid(SquareSymbol)},
        {{L"\u00B3"}, typeid(CubicSymbol)},
        {{L"(", L"\uFF08"}, typeid(LeftParenthesisSymbol)},
        {{L")", L"\uFF09"}, typeid(RightParenthesisSymbol)},
        {{L"\u2032", L"'", L"\u02B9", L"\u2019", L"\u02BC", L"\u2018"}, typeid(PrimeSymbol)},
        {{L"\u2033", L"\"", L"\u02BA", L"\u201D", L"\u201C"}, typeid(DoublePrimeSymbol)},
        {{L"\u2010", L"\u2012", L"\u2013", L"\u2014", L"\u2015", L"-", L"\u2043"}, typeid(DashSymbol)},
        {{L"^"}, typeid(CaretSymbol)},
        {{L"\u00B0"}, typeid(DegreeSymbol)},
        {{L"N"}, typeid(NorthSymbol)},
        {{L"E"}, typeid(EastSymbol)},
        {{L"S"}, typeid(SouthSymbol)},
        {{L"W"}, typeid(WestSymbol)},
        {{L"d"}, typeid(DSymbol)},
        {{L"g"}, typeid(GSymbol)},
    };
    return groups;
}

TEST_F(SymbolTableTest, BuiltInTextsFindOneSharedObjectPerClass)
{
    // Built in at load, and never displaced by a locale's unit texts (the
    // newton is written "N", the gram "g", the day "d").
    table.EnsureLocale(names.GetLocale(), names);
    for (const BuiltInGroup& group : BuiltInGroups()) {
        const IParseSymbol* first = nullptr;
        for (const std::wstring& text : group.texts) {
            SCOPED_TRACE(Narrow(text));
            int length = -1;
            const IParseSymbol* symbol = Find(text + L"5", &length);
            ASSERT_NE(symbol, nullptr);
            EXPECT_EQ(typeid(*symbol), group.type);
            EXPECT_EQ(length, 1);
            if (first) {
                EXPECT_EQ(symbol, first) << "one object per class";
            }
            first = symbol;
        }
    }
    EXPECT_EQ(Find(L"#"), nullptr);
    EXPECT_EQ(Find(L"*"), nullptr) << "no built-in text for *";
    EXPECT_EQ(Find(L"+"), nullptr) << "no built-in text for +";
    EXPECT_EQ(Find(L""), nullptr);
}

TEST_F(SymbolTableTest, UnitTextsAreFoundByLongestMatchAndCase)
{
    const std::wstring metre = Text(0x202001);
    ASSERT_FALSE(metre.empty());
    int length = -1;
    EXPECT_EQ(Find(metre, &length), ParseSide(0x202001));
    EXPECT_EQ(length, static_cast<int>(metre.size()));

    // A superscript after a unit text that has no squared form of its own
    // is left for the next look-up.
    const std::wstring kilogram = Text(0x205001);
    ASSERT_FALSE(kilogram.empty());
    EXPECT_EQ(Find(kilogram + L"\u00B2", &length), ParseSide(0x205001));
    EXPECT_EQ(length, static_cast<int>(kilogram.size()));
    EXPECT_NE(SymbolCast<SquareSymbol>(Find(L"\u00B2")), nullptr);

    // Texts are case-sensitive: the megametre is not the millimetre.
    const std::wstring mega = Text(0x202008);
    const std::wstring milli = Text(0x20200E);
    ASSERT_EQ(mega, L"Mm");
    ASSERT_EQ(milli, L"mm");
    EXPECT_EQ(Find(mega), ParseSide(0x202008));
    EXPECT_EQ(Find(milli), ParseSide(0x20200E));
}

TEST_F(SymbolTableTest, AlternateSpellingsLeadToTheirSymbol)
{
    const QStringList& alternates = UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), 0x202001);
    if (alternates.isEmpty())
        GTEST_SKIP() << "no alternate spellings of the metre in this build's translations";
    table.EnsureLocale(names.GetLocale(), names);
    for (const QString& spelling : alternates) {
        SCOPED_TRACE(spelling.toStdString());
        int length = -1;
        const IParseSymbol* symbol = table.FindParseSymbol(spelling.toStdWString().c_str(), length);
        // "meter" is also the text of the metre's first symbol, entered
        // before; either way the spelling reads as the metre.
        const auto* operand = SymbolCast<OperandSymbol>(symbol);
        ASSERT_NE(operand, nullptr);
        EXPECT_EQ(operand->GetConverter(), SymbolCast<OperandSymbol>(ParseSide(0x202001))->GetConverter());
        EXPECT_EQ(length, spelling.size());
    }
}

TEST_F(SymbolTableTest, ChoosesTheClassOfEachCatalogueSymbol)
{
    struct Case
    {
        int id;
        const std::type_info& type;
        int attached;  // -1: not a SimpleFormatSymbol2 check
    };
    const Case cases[] = {
        {0x102001, typeid(GenericSymbol2), 0},
        {0x101001, typeid(GenericSymbolEx2), 1},
        {0x201001, typeid(GenericSymbol2), 0},
        {0x502016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x602016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x702016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x802016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x902016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0xA02016, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x52C001, typeid(PrimeDoublePrimeSymbol2), -1},
        {0x302017, typeid(GenericSymbol2), 1},   // foot with a prime
        {0x402016, typeid(GenericSymbol2), 1},   // inch with a double prime
        {0x102017, typeid(GenericSymbol2), 0},
        {0x408002, typeid(DegreePrimeDoublePrimeSymbol2), -1},
        {0x508002, typeid(DegreePrimeDoublePrimeSymbol2), -1},
        {0x608002, typeid(DegreePrimeDoublePrimeSymbol2), -1},
        {0x208002, typeid(GenericSymbol2), 1},
        {0x308009, typeid(GenericSymbol2), 1},
        {0x508008, typeid(GenericSymbol2), 1},
        {0x12A002, typeid(LinearSymbol2), 0},
        {0x22A002, typeid(LinearSymbol2), 1},
        {0x32A003, typeid(LinearSymbol2), 0},
        {0x42A003, typeid(LinearSymbol2), 1},
        {0x22A004, typeid(GenericSymbol2), 1},
        {0x12A001, typeid(GenericSymbol2), 0},
        {0x22B001, typeid(GenericSymbol2), 1},
        {0x32C016, typeid(GenericSymbol2), 1},
        {0x42C001, typeid(GenericSymbol2), 1},
        {0x12C001, typeid(GenericSymbol2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.id);
        ISymbol* symbol = table.GetSymbol(c.id, names);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(typeid(*symbol), c.type);
        if (c.attached >= 0) {
            const auto* simple = SymbolCast<SimpleFormatSymbol2>(symbol);
            ASSERT_NE(simple, nullptr);
            EXPECT_EQ(simple->IsAttached(), c.attached == 1);
        }
    }
    // The compound symbols come with the locale's texts, but those texts do
    // not lead to them: the primes and marks do the reading.
    for (int id : {0x502016, 0x408002, 0x52C001}) {
        const std::wstring text = Text(id);
        if (!text.empty()) {
            EXPECT_NE(Find(text), ParseSide(id)) << std::hex << id;
        }
    }
}

TEST_F(SymbolTableTest, GetSymbolIsNullOutsideTheCatalogue)
{
    const int ids[] = {
        0,
        0x1000,      // a group
        0x2001,      // a unit: no variant
        0x100000,    // a variant without group or unit
        0x102000,    // no unit index
        0x7F02001,   // a variant the metre does not have
        0x102FFF,    // a unit index beyond the group
        0x1FF001,    // a group beyond the catalogue
        -1,
    };
    for (int id : ids)
        EXPECT_EQ(table.GetSymbol(id, names), nullptr) << std::hex << id;

    // The dimensionless unit has exactly two variants, the first of which
    // writes a bare number but names itself by the unit's text.
    auto* bare = SymbolCast<GenericSymbolEx2>(table.GetSymbol(0x101001, names));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetText() ? std::wstring(bare->GetText()) : std::wstring(),
              names.GetUnitSymbolText(0x101001).toStdWString());
    EXPECT_NE(table.GetSymbol(0x201001, names), nullptr);
    EXPECT_EQ(table.GetSymbol(0x301001, names), nullptr);
}

TEST_F(SymbolTableTest, SymbolTextForUnitsGroupsAndBuffers)
{
    const std::wstring metre = names.GetUnitSymbolText(0x102001).toStdWString();
    ASSERT_FALSE(metre.empty());
    const unsigned int size = static_cast<unsigned int>(metre.size());

    unsigned int length = 99;
    EXPECT_EQ(table.GetSymbolTextLength(0x102001, length, names), 0);
    EXPECT_EQ(length, size + 1);
    EXPECT_EQ(table.GetSymbolTextLength(0x2001, length, names), 0) << "a unit stands for its variant 1";
    EXPECT_EQ(length, size + 1);

    std::wstring buffer(size + 4, L'#');
    EXPECT_EQ(table.GetSymbolText(0x2001, &buffer[0], size, names), 1) << "no room for the terminator";
    EXPECT_EQ(buffer, std::wstring(size + 4, L'#')) << "nothing written on failure";
    EXPECT_EQ(table.GetSymbolText(0x2001, &buffer[0], size + 1, names), 0);
    EXPECT_EQ(std::wstring(buffer.c_str()), metre);
    EXPECT_EQ(buffer[size + 1], L'#') << "nothing written past the terminator";

    EXPECT_EQ(table.GetSymbolText(0x2001, nullptr, 100, names), 1);
    EXPECT_EQ(table.GetSymbolText(0x2000, &buffer[0], 100, names), 1) << "a group has no text";
    EXPECT_EQ(table.GetSymbolTextLength(0x2000, length, names), 1);
    EXPECT_EQ(table.GetSymbolText(0x7F02001, &buffer[0], 100, names), 1);
    EXPECT_EQ(table.GetSymbolTextLength(0, length, names), 1);
}

// The names of a locale are all it takes: their building ends with the
// symbol table's step, so the parser knows the texts without a formatter.
TEST_F(SymbolTableTest, BuildingTheNamesOfALocaleBuildsItsSymbols)
{
    if (table.HasLocale(QStringLiteral("fr-FR")))
        GTEST_SKIP() << "fr-FR was built earlier in this process";
    UnitsDisplayNames french(QStringLiteral("fr-FR"));
    EXPECT_TRUE(table.HasLocale(french.GetLocale()));
}

TEST_F(SymbolTableTest, LocalesAreBuiltOnceAndKeepTheirFirstTexts)
{
    table.EnsureLocale(names.GetLocale(), names);
    const int before = table.LocaleCount();
    ISymbol* metre = table.GetSymbol(0x202001, names);
    {
        UnitsDisplayNames again(QStringLiteral("en-US"));
        EXPECT_EQ(table.GetSymbol(0x202001, again), metre) << "the same locale reuses its objects";
    }
    EXPECT_EQ(table.LocaleCount(), before);

    const bool hadGerman = table.HasLocale(QStringLiteral("de-DE"));
    UnitsDisplayNames german(QStringLiteral("de-DE"));
    if (german.GetLocale() != QStringLiteral("de-DE"))
        GTEST_SKIP() << "no de-DE translations in this build";
    ISymbol* germanMetre = table.GetSymbol(0x202001, german);
    ASSERT_NE(germanMetre, nullptr);
    EXPECT_NE(germanMetre, metre) << "each locale has objects of its own";
    EXPECT_TRUE(table.HasLocale(QStringLiteral("de-DE")));
    EXPECT_EQ(table.LocaleCount(), before + (hadGerman ? 0 : 1));
    // A text both locales share stays with the locale that entered it first.
    const std::wstring text = names.GetUnitSymbolText(0x202001).toStdWString();
    ASSERT_EQ(german.GetUnitSymbolText(0x202001).toStdWString(), text);
    {
        EXPECT_EQ(Find(text), SymbolCast<IParseSymbol>(metre));
    }
}

// Every text of two locales' symbols is looked up before any of their
// objects is made, and the answers are checked against a table entered the
// plain way from the objects: built-ins first, then each locale's symbols
// in catalogue order, each with its own text (not the compound symbols'
// nor the bare number's) and its alternate spellings; the first symbol to
// claim a text keeps it, the others are its shared symbols.
TEST_F(SymbolTableTest, ParseTextsOfTwoLocalesLeadToTheSymbolsThatClaimedThemFirst)
{
    if (table.LocaleCount() != 1)
        GTEST_SKIP() << "needs a process whose only locale so far is en-US";
    const UnitsDisplayNames german(QStringLiteral("de-DE"));
    if (german.GetLocale() != QStringLiteral("de-DE"))
        GTEST_SKIP() << "no de-DE translations in this build";
    const UnitsDisplayNames* locales[] = {&names, &german};
    const std::vector<int> ids = nvtest::AllSymbols();
    ASSERT_GT(ids.size(), 1000u);
    const auto hasAlternates = [](int id) { return GroupOf(id) != 0x1000; }; // not the dimensionless unit

    // The look-ups first: only what they find is made.
    std::vector<std::wstring> keys;
    for (const BuiltInGroup& group : BuiltInGroups())
        keys.insert(keys.end(), group.texts.begin(), group.texts.end());
    for (const UnitsDisplayNames* locale : locales) {
        for (int id : ids) {
            keys.push_back(locale->GetUnitSymbolText(id).toStdWString());
            if (hasAlternates(id)) {
                for (const QString& spelling : locale->GetAlternateParseSymbols(id))
                    keys.push_back(spelling.toStdWString());
            }
        }
    }
    struct Answer
    {
        IParseSymbol* symbol = nullptr;
        int length = -1;
        std::vector<IParseSymbol*> shared;
    };
    std::vector<Answer> answers;
    for (const std::wstring& key : keys) {
        Answer answer;
        answer.symbol = table.FindParseSymbol(key.c_str(), answer.length);
        answer.shared = table.FindSharedSymbols(key.c_str(), static_cast<int>(key.size()));
        answers.push_back(answer);
    }

    TextTrie<IParseSymbol> expected;
    std::map<std::wstring, std::vector<IParseSymbol*>> expectedShared;
    const auto enter = [&](const std::wstring& key, IParseSymbol* symbol) {
        if (key.empty())
            return;
        if (expected.Insert(key.c_str(), symbol, false, false) != 0 && expected.Find(QString::fromStdWString(key)) != symbol) {
            std::vector<IParseSymbol*>& others = expectedShared[key];
            if (std::find(others.begin(), others.end(), symbol) == others.end())
                others.push_back(symbol);
        }
    };
    for (const BuiltInGroup& group : BuiltInGroups()) {
        for (const std::wstring& text : group.texts)
            enter(text, Find(text));
    }
    for (const UnitsDisplayNames* locale : locales) {
        for (int id : ids) {
            ISymbol* symbol = table.GetSymbol(id, *locale);
            ASSERT_NE(symbol, nullptr) << std::hex << id;
            IParseSymbol* parse = SymbolCast<IParseSymbol>(symbol);
            ASSERT_NE(parse, nullptr) << std::hex << id;
            // Made after the parse texts went in, from the texts read then.
            const std::wstring text = SymbolCast<IFormatSymbol>(symbol)->GetText();
            const std::wstring named = locale->GetUnitSymbolText(id).toStdWString();
            EXPECT_EQ(text, named.substr(0, named.find(L'\0'))) << std::hex << id;
            const std::type_info& type = typeid(*symbol);
            if (type == typeid(GenericSymbol2) || type == typeid(LinearSymbol2))
                enter(text, parse);
            if (hasAlternates(id)) {
                for (const QString& spelling : locale->GetAlternateParseSymbols(id))
                    enter(spelling.toStdWString(), parse);
            }
        }
    }

    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::wstring& key = keys[k];
        SCOPED_TRACE(nvtest::Narrow(key.c_str()));
        int length = -1;
        IParseSymbol* symbol = key.empty() ? nullptr : expected.FindLongest(key.c_str(), &length);
        EXPECT_EQ(answers[k].symbol, symbol);
        EXPECT_EQ(answers[k].length, length);
        const auto shared = expectedShared.find(key);
        EXPECT_EQ(answers[k].shared, shared == expectedShared.end() ? std::vector<IParseSymbol*>() : shared->second);
        for (int front = 1; front < static_cast<int>(key.size()); ++front) {
            EXPECT_EQ(table.IsFrontOfParseText(key.c_str(), front), expected.IsFrontOfLongerKey(key.c_str(), front))
                << front;
        }
    }
}

// A symbol's display text is given without making its object, and an
// object made after that takes the text read then; both must be the text
// of the names, up to its first zero.
TEST_F(SymbolTableTest, DisplayTextsAreTheObjectsTextsBeforeAndAfterTheyAreMade)
{
    for (int id : nvtest::AllSymbols()) {
        SCOPED_TRACE(::testing::Message() << std::hex << "0x" << id);
        unsigned int length = 0;
        ASSERT_EQ(table.GetSymbolTextLength(id, length, names), 0);
        const std::wstring before = Text(id);
        EXPECT_EQ(length, before.empty() ? 0u : before.size() + 1);
        const std::wstring named = names.GetUnitSymbolText(id).toStdWString();
        EXPECT_EQ(before, named.substr(0, named.find(L'\0')));
        const auto* format = SymbolCast<IFormatSymbol>(table.GetSymbol(id, names));
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(before, std::wstring(format->GetText()));
        EXPECT_EQ(Text(id), before);
    }
}

} // namespace
