// Display-name getters of the formatter: classification of identifiers,
// cutting to the capacity, lengths and numeric format names.
#include "NvUnitsFormatter.h"

#include "CatalogueSymbols.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

std::wstring Name(const UnitsFormatter& f, int id, unsigned int capacity = 128, ErrorCode expected = eEOk)
{
    std::vector<wchar_t> buffer(capacity + 1, L'#');
    EXPECT_EQ(f.GetDisplayName(id, buffer.data(), capacity), expected) << std::hex << id;
    buffer[capacity] = 0;
    return buffer.data();
}

} // namespace

TEST(DisplayNames, GroupsAndTypesInEnglish)
{
    UnitsFormatter f(L"en-US");
    EXPECT_EQ(Name(f, 0x2000), L"Length");
    EXPECT_EQ(Name(f, 0x30001), L"meter per second squared");
    unsigned int length = 99;
    EXPECT_EQ(f.GetDisplayNameLength(0x2000, length), eEOk);
    EXPECT_EQ(length, 7u);
    EXPECT_EQ(f.GetDisplayNameLength(0x30001, length), eEOk);
    EXPECT_EQ(length, 25u);
}

TEST(DisplayNames, GroupAndTypeNamesAreCutSilently)
{
    UnitsFormatter f(L"en-US");
    EXPECT_EQ(Name(f, 0x2000, 7), L"Length");
    EXPECT_EQ(Name(f, 0x2000, 6), L"Lengt");
    EXPECT_EQ(Name(f, 0x2000, 1), L"");
    // Capacity 0 writes nothing and still succeeds.
    wchar_t untouched[2] = {L'#', 0};
    EXPECT_EQ(f.GetDisplayName(0x2000, untouched, 0), eEOk);
    EXPECT_EQ(untouched[0], L'#');
    EXPECT_EQ(f.GetDisplayName(0x2000, nullptr, 10), eEFailed);
}

TEST(DisplayNames, UnknownGroupsAndTypesAreEmpty)
{
    UnitsFormatter f(L"en-US");
    for (int id : {0xFF000, 0x2FFF}) {
        EXPECT_EQ(Name(f, id), L"");
        unsigned int length = 99;
        EXPECT_EQ(f.GetDisplayNameLength(id, length), eEOk);
        EXPECT_EQ(length, 0u);
    }
}

TEST(DisplayNames, SymbolsAnswerFromTheSymbolTable)
{
    UnitsFormatter f(L"en-US");
    const int meterSymbol = 0x202001;
    unsigned int length = 0;
    ASSERT_EQ(f.GetDisplayNameLength(meterSymbol, length), eEOk);
    ASSERT_GT(length, 1u);
    const std::wstring text = Name(f, meterSymbol, length);
    EXPECT_EQ(text.size() + 1, length);
    // Unlike group and type names, a symbol text that does not fit fails.
    Name(f, meterSymbol, length - 1, eEFailed);
    // Variant 1 shows the unit type's name.
    EXPECT_EQ(Name(f, 0x102001), L"meter");

    // Identifiers of no symbol, 0 included, are the table's to refuse.
    for (int id : {0, 0x7F02001}) {
        wchar_t buffer[16];
        EXPECT_EQ(f.GetDisplayName(id, buffer, 16), eEFailed) << std::hex << id;
    }
}

TEST(DisplayNames, NumberFormatNamesFailWhenCut)
{
    UnitsFormatter f(L"en-US");
    const std::wstring name = L"Fixed Point";
    const auto size = static_cast<unsigned int>(name.size());
    wchar_t buffer[32];
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFixedPoint, buffer, size + 1), eEOk);
    EXPECT_EQ(std::wstring(buffer), name);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFixedPoint, buffer, size), eEFailed);
    EXPECT_EQ(std::wstring(buffer), name.substr(0, size - 1));
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFixedPoint, buffer, 0), eEFailed);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFixedPoint, nullptr, 32), eEFailed);

    unsigned int length = 0;
    EXPECT_EQ(f.GetNumberFormatDisplayNameLength(eNFFixedPoint, length), eEOk);
    EXPECT_EQ(length, size + 1);

    // Both exponent-letter forms keep their own names.
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFExponentialLower, buffer, 32), eEOk);
    EXPECT_EQ(std::wstring(buffer), L"exponential");

    // A format no table holds has an empty name, which fits.
    const auto unknown = static_cast<NumberFormat>(7);
    EXPECT_EQ(f.GetNumberFormatDisplayName(unknown, buffer, 32), eEOk);
    EXPECT_EQ(std::wstring(buffer), L"");
    EXPECT_EQ(f.GetNumberFormatDisplayNameLength(unknown, length), eEOk);
    EXPECT_EQ(length, 0u);
}

TEST(DisplayNames, EachFormatterAnswersInItsOwnLocale)
{
    UnitsFormatter english(L"en-US");
    UnitsFormatter german(L"de-DE");
    ASSERT_EQ(std::wstring(german.GetLocale()), L"de-DE");
    EXPECT_EQ(Name(english, 0x2000), L"Length");
    EXPECT_EQ(Name(german, 0x2000), L"L\x00E4nge");
    unsigned int length = 0;
    EXPECT_EQ(german.GetDisplayNameLength(0x2000, length), eEOk);
    EXPECT_EQ(length, 6u);
}

namespace {

// Each display text of a symbol in f's locale, with the symbols that have it.
std::map<std::wstring, std::vector<int>> SymbolsByText(const UnitsFormatter& f)
{
    std::map<std::wstring, std::vector<int>> byText;
    for (const int id : nvtest::AllSymbols()) {
        const std::wstring text = Name(f, id);
        if (!text.empty())
            byText[text].push_back(id);
    }
    return byText;
}

std::vector<int> FoundByText(const UnitsFormatter& f, const std::wstring& text)
{
    std::vector<int> ids(static_cast<std::size_t>(f.FindSymbolsByText(text.c_str(), nullptr, 0)));
    EXPECT_EQ(f.FindSymbolsByText(text.c_str(), ids.data(), static_cast<unsigned int>(ids.size())),
              static_cast<int>(ids.size()));
    return ids;
}

} // namespace

// The look-up by text gives exactly what comparing every symbol's
// GetDisplayName with the text gives, for each text of three locales; a
// locale's symbols made before the look-up (by formatting) answer with the
// text of their objects, the same.
TEST(DisplayNames, SymbolsFoundByTextAreThoseWhoseTextItIs)
{
    ASSERT_GT(nvtest::AllSymbols().size(), 1000u);
    for (const wchar_t* locale : {L"en-US", L"de-DE", L"ja-JP"}) {
        UnitsFormatter f(locale);
        wchar_t made[64];
        ASSERT_EQ(f.Format(12.5, 0x2001, made, 64), eEOk);
        const std::map<std::wstring, std::vector<int>> byText = SymbolsByText(f);
        ASSERT_GT(byText.size(), 500u) << locale;
        for (const auto& [text, ids] : byText)
            EXPECT_EQ(FoundByText(f, text), ids) << locale << " \"" << nvtest::Narrow(text.c_str()) << "\"";
    }
}

TEST(DisplayNames, FindingSymbolsByTextKeepsToTheCapacityAndRefusesNoText)
{
    UnitsFormatter f(L"en-US");
    // A text that several symbols have.
    std::wstring shared;
    for (const auto& [text, ids] : SymbolsByText(f)) {
        if (ids.size() >= 2) {
            shared = text;
            break;
        }
    }
    ASSERT_FALSE(shared.empty());
    const std::vector<int> all = FoundByText(f, shared);
    ASSERT_GE(all.size(), 2u);
    int first[2] = {0, -7};
    EXPECT_EQ(f.FindSymbolsByText(shared.c_str(), first, 1), static_cast<int>(all.size()));
    EXPECT_EQ(first[0], all[0]);
    EXPECT_EQ(first[1], -7) << "written past the capacity";

    const wchar_t beyondUtf16[] = {L'm', static_cast<wchar_t>(0x1D400), 0};
    const struct {
        const wchar_t* text;
        const char* why;
    } none[] = {
        {nullptr, "no text"},
        {L"", "an empty text"},
        {L"KM", "letter case matters"},
        {L"m ", "a trailing space"},
        {L"no such symbol", "no symbol's text"},
        {beyondUtf16, "an element beyond UTF-16"},
    };
    for (const auto& c : none) {
        int ids[4] = {-7, -7, -7, -7};
        EXPECT_EQ(f.FindSymbolsByText(c.text, ids, 4), 0) << c.why;
        EXPECT_EQ(ids[0], -7) << c.why;
    }
    EXPECT_EQ(f.FindSymbolsByText(L"m", nullptr, 4), 0) << "a capacity without a buffer";
}
