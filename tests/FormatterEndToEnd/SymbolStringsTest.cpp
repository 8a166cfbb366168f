// Symbol formatting and parsing strings: the pattern syntax, storage and
// retrieval, the shared custom parse table and the all-or-nothing change.
#include "NvUnitsFormatter.h"

#include "Formatter/UnitsFormatterImp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Sets, replaces and removes the formatting and parsing strings of symbols, and checks what each
// call leaves behind. A pattern is split into literal texts and part numbers, and the texts are
// the key under which the string's symbols stand in the formatter's custom parse table. Both kinds
// of string share that table, so two strings with equal texts cannot be in force together. A
// refused change must therefore show nowhere: not in the getters, not in the table and not in what
// Format writes.
constexpr int kMeter = 0x2001;
constexpr int kFoot = 0x2017;
constexpr int kSymbol1 = 0x100000;
// A symbol's identifier is its unit's identifier plus a multiple of kSymbol1: 0x2001 + 2 *
// 0x100000 = 0x202001.
constexpr int kMeterSymbol = kMeter + 2 * kSymbol1;
constexpr int kFootSymbol = kFoot + 2 * kSymbol1;

// An error becomes text holding its code, so a failed comparison shows which error came back
// instead of an unset buffer.
std::wstring Formatting(const UnitsFormatterImp& f, int symbol)
{
    wchar_t buffer[64];
    const ErrorCode r = f.GetSymbolFormattingString(symbol, buffer, 64);
    return r == eEOk ? std::wstring(buffer) : L"<error " + std::to_wstring(r) + L">";
}

std::wstring Written(UnitsFormatterImp& f, double value, int unit, int symbol)
{
    wchar_t buffer[64];
    const ErrorCode r = f.Format(value, unit, buffer, 64, symbol, nullptr);
    return r == eEOk ? std::wstring(buffer) : L"<error " + std::to_wstring(r) + L">";
}

} // namespace

TEST(ParseSymbolString, SplitsLiteralTextsAndPartNumbers)
{
    // Each placeholder is preceded by a literal text, even an empty one, but text after the last
    // placeholder is added only if there is some. So "{0} ft" gives "" and " ft", while "{0}"
    // gives just one empty text. Doubled braces stand for one brace, and part numbers keep the
    // order in which they are written.
    const struct {
        const wchar_t* pattern;
        std::vector<std::wstring> texts;
        std::vector<int> parts;
    } cases[] = {
        {L"{0} ft", {L"", L" ft"}, {0}},
        {L"{0}'-{1}", {L"", L"'-"}, {0, 1}},
        {L"x{{y", {L"x{y"}, {}},
        {L"{0}", {L""}, {0}},
        {L"a}}b{12}c", {L"a}b", L"c"}, {12}},
        {L"<{1}|{0}>", {L"<", L"|", L">"}, {1, 0}},
        {L"", {L""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.pattern)));
        std::vector<std::wstring> texts;
        std::vector<int> parts;
        // The result is a plain number, 0 for a well-formed pattern and 1 for a malformed one, not
        // an ErrorCode.
        ASSERT_EQ(UnitsFormatterImp::ParseSymbolString(c.pattern, texts, parts), 0);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(parts, c.parts);
    }
}

TEST(ParseSymbolString, RejectsMalformedPatterns)
{
    // Besides unclosed, lone and non-numeric braces, this covers placeholders with no text between
    // them, a doubled brace directly after a placeholder (though "x{{y" is fine), and a part
    // number too large for a 32-bit int.
    for (const wchar_t* pattern : {L"{0", L"{a}", L"a}b", L"{0}{1}", L"{0}}}", L"{0}{{", L"{", L"}", L"x}",
                                   L"{}", L"{0a}", L"{99999999999}"}) {
        std::vector<std::wstring> texts;
        std::vector<int> parts;
        EXPECT_EQ(UnitsFormatterImp::ParseSymbolString(pattern, texts, parts), 1)
            << ::testing::PrintToString(std::wstring(pattern));
    }
}

TEST(SymbolStrings, SetThenGetReturnsTheText)
{
    UnitsFormatter f(L"en-US");
    const std::wstring text = L"{0} metres";
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, text.c_str()), eEOk);
    wchar_t buffer[32];
    // The capacity must include the terminating null: the text has 10 characters, so 10 is refused
    // and 11 is enough.
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, buffer, static_cast<unsigned int>(text.size())), eEFailed);
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, buffer, static_cast<unsigned int>(text.size() + 1)), eEOk);
    EXPECT_EQ(std::wstring(buffer), text);
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, nullptr, 32), eEFailed);
    // A string that was never set reports eENotSet, apart from the eEFailed of a bad buffer. The
    // formatting string set above does not count as a parsing string.
    EXPECT_EQ(f.GetSymbolParsingString(kMeterSymbol, buffer, 32), eENotSet);
    EXPECT_EQ(f.GetSymbolFormattingString(kFootSymbol, buffer, 32), eENotSet);
}

TEST(SymbolStrings, SameTextTwiceMakesOneSetOfSymbols)
{
    UnitsFormatterImp f(L"en-US");
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    const SymbolStringEntry* entry = f.FindSymbolString(kMeterSymbol, UnitsFormatterImp::eFormattingString);
    ASSERT_NE(entry, nullptr);
    // A copy, since a reference into the entry would follow any change and the comparison below
    // would prove nothing. Equal pointers afterwards show that setting the same text kept the
    // existing symbols.
    const std::vector<CustomSymbol*> first = entry->symbols;
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    EXPECT_EQ(f.FindSymbolString(kMeterSymbol, UnitsFormatterImp::eFormattingString)->symbols, first);
    EXPECT_NE(f.GetCustomParseTable().Find({L"", L" metres"}), nullptr);
}

TEST(SymbolStrings, RemovingAStringThatIsNotSetSucceeds)
{
    UnitsFormatter f(L"en-US");
    // Null and the empty string both mean removal, and removing what is not there is no error.
    EXPECT_EQ(f.SetSymbolFormattingString(kMeterSymbol, nullptr), eEOk);
    EXPECT_EQ(f.SetSymbolParsingString(kMeterSymbol, L""), eEOk);
    // Even for an identifier that names no symbol: there is nothing to remove.
    EXPECT_EQ(f.SetSymbolFormattingString(0x2FFF, nullptr), eEOk);
}

TEST(SymbolStrings, RemovalClearsTheEntryAndItsParseTexts)
{
    UnitsFormatterImp f(L"en-US");
    ASSERT_EQ(f.SetSymbolParsingString(kMeterSymbol, L"{0} metres"), eEOk);
    // The key of "{0} metres" is the empty text before the placeholder and the " metres" after it.
    ASSERT_NE(f.GetCustomParseTable().Find({L"", L" metres"}), nullptr);
    ASSERT_EQ(f.SetSymbolParsingString(kMeterSymbol, L""), eEOk);
    EXPECT_EQ(f.GetCustomParseTable().Find({L"", L" metres"}), nullptr);
    EXPECT_EQ(f.FindSymbolString(kMeterSymbol, UnitsFormatterImp::eParsingString), nullptr);
    // The texts are free again, for another symbol too.
    EXPECT_EQ(f.SetSymbolParsingString(kFootSymbol, L"{0} metres"), eEOk);
}

TEST(SymbolStrings, RejectedStringsChangeNothing)
{
    UnitsFormatterImp f(L"en-US");
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    // Taken before any refused change, as the reference that each row's output is compared with.
    const std::wstring written = Written(f, 2, kMeter, kMeterSymbol);
    // The first four patterns are malformed. "{1} m" is well formed but names part 1, which this
    // symbol lacks. The last three have a good pattern and an identifier that cannot carry a
    // symbol string.
    const struct {
        const char* name;
        int symbol;
        const wchar_t* text;
    } cases[] = {
        {"unclosed placeholder", kMeterSymbol, L"{0"},
        {"letter placeholder", kMeterSymbol, L"{a}"},
        {"single closing brace", kMeterSymbol, L"a}b"},
        {"placeholders side by side", kMeterSymbol, L"{0}{1}"},
        {"part the symbol does not have", kMeterSymbol, L"{1} m"},
        {"unit identifier", kMeter, L"{0} metres!"},
        {"identifier without a symbol", kMeter + 0x7F * kSymbol1, L"{0} metres!"},
        {"group identifier", 0x2000, L"{0} metres!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.SetSymbolFormattingString(c.symbol, c.text), eEFailed);
        EXPECT_EQ(Formatting(f, kMeterSymbol), L"{0} metres");
        EXPECT_EQ(Written(f, 2, kMeter, kMeterSymbol), written);
        // The metre symbol rightly has an entry from the start, so for its rows the untouched foot
        // symbol is looked up instead; for the others, the refused identifier itself must have
        // none.
        EXPECT_EQ(f.FindSymbolString(c.symbol == kMeterSymbol ? kFootSymbol : c.symbol,
                                     UnitsFormatterImp::eFormattingString),
                  nullptr);
    }
}

TEST(SymbolStrings, EqualTextsOfTheTwoKindsCollide)
{
    UnitsFormatterImp f(L"en-US");
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    // The key holds no kind and no symbol, so the parsing string collides even with the formatting
    // string of its own symbol.
    EXPECT_EQ(f.SetSymbolParsingString(kMeterSymbol, L"{0} metres"), eEFailed);
    wchar_t buffer[32];
    EXPECT_EQ(f.GetSymbolParsingString(kMeterSymbol, buffer, 32), eENotSet);
    EXPECT_EQ(Formatting(f, kMeterSymbol), L"{0} metres");
    EXPECT_NE(f.GetCustomParseTable().Find({L"", L" metres"}), nullptr);
}

TEST(SymbolStrings, CollidingReplacementKeepsTheOldString)
{
    UnitsFormatterImp f(L"en-US");
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    ASSERT_EQ(f.SetSymbolFormattingString(kFootSymbol, L"{0} feet"), eEOk);
    // Kept to compare identity: after the refused replacement the table must hold this very
    // object, not a new one with equal texts.
    const CustomSymbol* meterCustom = f.GetCustomParseTable().Find({L"", L" metres"});
    ASSERT_NE(meterCustom, nullptr);

    // The texts "" and " feet" already belong to the foot symbol, so the metre symbol cannot take
    // them.
    EXPECT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} feet"), eEFailed);
    EXPECT_EQ(Formatting(f, kMeterSymbol), L"{0} metres");
    EXPECT_EQ(Written(f, 2, kMeter, kMeterSymbol), L"2.00 metres");
    EXPECT_EQ(Written(f, 2, kFoot, kFootSymbol), L"2.00 feet");
    // The old symbols are back in the table, and the other symbol's stay.
    EXPECT_EQ(f.GetCustomParseTable().Find({L"", L" metres"}), meterCustom);
    EXPECT_NE(f.GetCustomParseTable().Find({L"", L" feet"}), nullptr);

    // A replacement that collides with nothing replaces texts and symbols.
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} meters"), eEOk);
    // A successful replacement gives up the old key; left in the table, it would still point to
    // symbols that are no longer in force.
    EXPECT_EQ(f.GetCustomParseTable().Find({L"", L" metres"}), nullptr);
    EXPECT_EQ(Written(f, 2, kMeter, kMeterSymbol), L"2.00 meters");
}

TEST(SymbolStrings, FormattersKeepTheirOwnStrings)
{
    UnitsFormatter a(L"en-US");
    UnitsFormatter b(L"en-US");
    ASSERT_EQ(a.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    wchar_t buffer[32];
    EXPECT_EQ(b.GetSymbolFormattingString(kMeterSymbol, buffer, 32), eENotSet);
    // The same texts are accepted here because each formatter has a parse table of its own; a
    // shared one would report a collision.
    EXPECT_EQ(b.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
}
