// The symbol table makes a locale's symbols at their first use and enters
// its parse texts at the first look-up after the locale was built, while
// readers take no lock. Readers that format and parse race those first uses
// and the building of further locales; every answer must be the one a
// single thread gives once everything is made.
#include "NvUnitsFormatter.h"

#include "CatalogueSymbols.h"
#include "Parser/SymbolTable.h"
#include "StartLine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

constexpr int kMeter = 0x2001;
constexpr int kMeterPerSecond = 0x28001;
constexpr int kInch = 0x2016;
constexpr int kDegree = 0x8002;

// Texts of the first locale and the built-in marks: they read the same
// whether or not a later locale's texts are in the table yet.
const wchar_t* const kParseTexts[] = {
    L"5 m", L"12.5 m/s", L"2 km", L"3 ft", L"5\u2032 3\u2033", L"12\u00B030\u203215\u2033", L"7 mm", L"5 #",
};
const int kParseUnits[] = {kMeter, kMeterPerSecond, kMeter, kMeter, kInch, kDegree, kMeter, kMeter};
static_assert(std::size(kParseTexts) == std::size(kParseUnits));

struct Answer {
    ErrorCode code = eEOk;
    std::wstring text;
    double value = 0;

    bool operator==(const Answer& o) const
    {
        return code == o.code && text == o.text && std::memcmp(&value, &o.value, sizeof value) == 0;
    }
};

Answer FormatWith(const UnitsFormatter& f, int symbol)
{
    Answer a;
    wchar_t buffer[256] = {0};
    a.code = f.Format(12345.678, symbol & 0xFFFFF, buffer, 256, symbol, &a.value);
    a.text = buffer;
    return a;
}

Answer ParseWith(const UnitsFormatter& f, int k)
{
    Answer a;
    a.value = -1;
    a.code = f.Parse(kParseTexts[k], a.value, kParseUnits[k]);
    return a;
}

} // namespace

// Each process runs one test, so nothing of the locales is made before it.
TEST(Threads, FirstUsesOfSymbolsAndParseTextsRaceReadersAndFurtherLocales)
{
    const std::vector<int> symbols = nvtest::AllSymbols();
    ASSERT_FALSE(symbols.empty());
    ASSERT_EQ(SymbolTable::Instance().LocaleCount(), 0);
    // Built here: its symbols and texts are made by the racing threads.
    const UnitsFormatter english(L"en-US");

    constexpr int kFormatters = 4;
    constexpr int kParsers = 3;
    constexpr int kStride = 7; // each formatting thread walks the symbols in its own order
    constexpr std::size_t kParseEvery = 16;
    // Built meanwhile, two on each of three threads.
    const wchar_t* const laterLocales[] = {L"de-DE", L"fr-FR", L"es-ES", L"it-IT", L"ja-JP", L"pl-PL"};
    constexpr int kBuilders = 3;
    ASSERT_NE(symbols.size() % kStride, 0u) << "the strided walk must meet every symbol";

    StartLine start(kFormatters + kParsers + kBuilders);
    std::vector<std::vector<Answer>> formatted(kFormatters, std::vector<Answer>(symbols.size()));
    std::vector<std::vector<Answer>> parsed(kParsers);
    std::vector<std::vector<Answer>> readBetween(kFormatters);
    std::vector<std::vector<Answer>> later(std::size(laterLocales));
    std::atomic<int> laterDone{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kFormatters; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            const std::size_t n = symbols.size();
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t k = (t % 2 ? n - 1 - i : i) * kStride % n;
                formatted[t][k] = FormatWith(english, symbols[k]);
                // Now and then a parse, which may meet the parse texts of a
                // locale that another thread entered while this one formatted.
                if (i % kParseEvery == 0)
                    readBetween[t].push_back(ParseWith(english, static_cast<int>(i / kParseEvery % std::size(kParseTexts))));
            }
        });
    }
    for (int t = 0; t < kParsers; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            // On until the further locales are done: their parse texts
            // join the table while these threads read it.
            for (int round = 0; round < 3 || laterDone.load() < kBuilders; ++round) {
                for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k) {
                    const Answer a = ParseWith(english, (k + t) % static_cast<int>(std::size(kParseTexts)));
                    if (round == 0)
                        parsed[t].push_back(a);
                }
            }
        });
    }
    // Further locales built meanwhile, and their first formats and parses.
    for (int b = 0; b < kBuilders; ++b) {
        threads.emplace_back([&, b] {
            start.Arrive();
            for (std::size_t l = static_cast<std::size_t>(b); l < std::size(laterLocales); l += kBuilders) {
                const UnitsFormatter f(laterLocales[l]);
                for (std::size_t k = 0; k < symbols.size(); k += 13)
                    later[l].push_back(FormatWith(f, symbols[k]));
                for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k)
                    later[l].push_back(ParseWith(f, k));
            }
            laterDone.fetch_add(1);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // Everything is made now; a single thread's answers are the reference.
    const UnitsFormatter reference(L"en-US");
    int okCodes = 0;
    for (std::size_t k = 0; k < symbols.size(); ++k) {
        const Answer expected = FormatWith(reference, symbols[k]);
        okCodes += expected.code == eEOk ? 1 : 0;
        for (int t = 0; t < kFormatters; ++t)
            EXPECT_TRUE(formatted[t][k] == expected)
                << "thread " << t << ", symbol 0x" << std::hex << symbols[k] << ": "
                << nvtest::Narrow(formatted[t][k].text.c_str()) << " against " << nvtest::Narrow(expected.text.c_str());
    }
    EXPECT_GT(okCodes, static_cast<int>(symbols.size()) / 2) << "the answers must be worth comparing";
    for (int t = 0; t < kParsers; ++t) {
        ASSERT_EQ(parsed[t].size(), std::size(kParseTexts));
        for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k) {
            const int c = (k + t) % static_cast<int>(std::size(kParseTexts));
            EXPECT_TRUE(parsed[t][k] == ParseWith(reference, c))
                << "thread " << t << " read " << nvtest::Narrow(kParseTexts[c]) << " as " << parsed[t][k].value;
        }
    }
    for (int t = 0; t < kFormatters; ++t) {
        for (std::size_t i = 0; i < readBetween[t].size(); ++i)
            EXPECT_TRUE(readBetween[t][i] == ParseWith(reference, static_cast<int>(i % std::size(kParseTexts))))
                << "formatting thread " << t << ", parse " << i;
    }
    EXPECT_EQ(ParseWith(reference, 1).value, 12.5);
    for (std::size_t l = 0; l < std::size(laterLocales); ++l) {
        const UnitsFormatter f(laterLocales[l]);
        std::vector<Answer> expected;
        for (std::size_t k = 0; k < symbols.size(); k += 13)
            expected.push_back(FormatWith(f, symbols[k]));
        for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k)
            expected.push_back(ParseWith(f, k));
        EXPECT_TRUE(later[l] == expected) << nvtest::Narrow(laterLocales[l]);
    }
    EXPECT_EQ(SymbolTable::Instance().LocaleCount(), 1 + static_cast<int>(std::size(laterLocales)));
}

// The parse texts that one thread enters are read on another that never
// waits for it: the flag between them is relaxed on purpose, so that only
// the table's own publication can make the reader see whole texts.
TEST(Threads, ParseTextsEnteredOnOneThreadAreReadWithoutWaitingOnAnother)
{
    ASSERT_EQ(SymbolTable::Instance().LocaleCount(), 0);
    const UnitsFormatter english(L"en-US");
    std::atomic<bool> entered{false};
    Answer read[std::size(kParseTexts)];
    std::thread builder([&] {
        // A further locale and the first parse: both locales' texts go in here.
        const UnitsFormatter german(L"de-DE");
        double value = 0;
        german.Parse(L"5 m", value, kMeter);
        entered.store(true, std::memory_order_relaxed);
    });
    std::thread reader([&] {
        while (!entered.load(std::memory_order_relaxed))
            std::this_thread::yield();
        for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k)
            read[k] = ParseWith(english, k);
    });
    builder.join();
    reader.join();
    for (int k = 0; k < static_cast<int>(std::size(kParseTexts)); ++k)
        EXPECT_TRUE(read[k] == ParseWith(english, k)) << nvtest::Narrow(kParseTexts[k]);
    EXPECT_EQ(read[1].value, 12.5);
}
