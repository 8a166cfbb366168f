// A locale's symbol texts are read into the symbol table at the first need:
// a host listing the symbols' display texts (which does not make their
// objects), a first parse (which enters every text) and formats (which make
// the objects) all ask for them at once. Each must get what a single
// thread gets once everything is in.
#include "NvUnitsFormatter.h"

#include "CatalogueSymbols.h"
#include "Parser/SymbolTable.h"
#include "StartLine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Folds a failed call into the text "(failed)", so a thread's result and the reference compare as
// plain strings and an error on one side only shows as a mismatch.
std::wstring DisplayName(const UnitsFormatter& f, int id)
{
    wchar_t buffer[256] = {0};
    return f.GetDisplayName(id, buffer, 256) == eEOk ? std::wstring(buffer) : std::wstring(L"(failed)");
}

std::wstring Formatted(const UnitsFormatter& f, int id)
{
    wchar_t buffer[256] = {0};
    // The mask drops the bits above the low twenty to get the unit from a symbol id: 0x408002
    // gives 0x08002, the unit, while the whole id still goes in as the symbol.
    return f.Format(12.5, id & 0xFFFFF, buffer, 256, id) == eEOk ? std::wstring(buffer) : std::wstring(L"(failed)");
}

const wchar_t* const kTexts[] = {L"12.5 m/s", L"5 km", L"3 ft", L"7 mm"};
constexpr int kMeterPerSecond = 0x28001;
constexpr int kMeter = 0x2001;
// Runs parallel to kTexts: entry k is the unit that text k is parsed into, so the two lists must
// grow together.
const int kUnits[] = {kMeterPerSecond, kMeter, kMeter, kMeter};

// A refused parse gives -2, while -1 would mean a parse that reported success but left the value
// unwritten.
double Parsed(const UnitsFormatter& f, int k)
{
    double value = -1;
    return f.Parse(kTexts[k], value, kUnits[k]) == eEOk ? value : -2;
}

} // namespace

// Each process runs one test, so nothing of the locale is made before it.
TEST(Threads, SymbolTextsListedWhileTheFirstParseAndFormatsMakeThem)
{
    // A locale made earlier in this process could already have its texts read in, and the threads
    // below would then race over nothing.
    ASSERT_EQ(SymbolTable::Instance().LocaleCount(), 0);
    const std::vector<int> symbols = nvtest::AllSymbols();
    ASSERT_FALSE(symbols.empty());
    const UnitsFormatter english(L"en-US");

    constexpr int kListers = 3;
    constexpr int kParsers = 2;
    constexpr int kFormatters = 2;
    // The sum must match the number of threads started below, each of which arrives once.
    StartLine start(kListers + kParsers + kFormatters);
    // Sized before any thread starts: each thread writes only its own row and nothing reallocates,
    // so the results need no lock.
    std::vector<std::vector<std::wstring>> listed(kListers, std::vector<std::wstring>(symbols.size()));
    std::vector<std::vector<double>> parsed(kParsers);
    std::vector<std::vector<std::wstring>> formatted(kFormatters, std::vector<std::wstring>(symbols.size()));
    std::vector<std::thread> threads;
    for (int t = 0; t < kListers; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            const std::size_t n = symbols.size();
            for (std::size_t i = 0; i < n; ++i) {
                // Odd threads walk backwards, so first needs come from both ends of the list.
                const std::size_t k = t % 2 ? n - 1 - i : i;
                listed[t][k] = DisplayName(english, symbols[k]);
            }
        });
    }
    for (int t = 0; t < kParsers; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            // Parser t starts at text t, so parser 1 reads 1, 2, 3, 0; the check below repeats
            // this shift to find the text behind each position.
            for (int k = 0; k < static_cast<int>(std::size(kTexts)); ++k)
                parsed[t].push_back(Parsed(english, (k + t) % static_cast<int>(std::size(kTexts))));
        });
    }
    for (int t = 0; t < kFormatters; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            const std::size_t n = symbols.size();
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t k = t % 2 ? n - 1 - i : i;
                formatted[t][k] = Formatted(english, symbols[k]);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const UnitsFormatter reference(L"en-US");
    int named = 0;
    for (std::size_t k = 0; k < symbols.size(); ++k) {
        const std::wstring name = DisplayName(reference, symbols[k]);
        // Empty and failed names would match each other on both sides, so they are counted out
        // here.
        named += name.empty() || name == L"(failed)" ? 0 : 1;
        for (int t = 0; t < kListers; ++t)
            EXPECT_EQ(listed[t][k], name) << "lister " << t << ", symbol 0x" << std::hex << symbols[k];
        const std::wstring written = Formatted(reference, symbols[k]);
        for (int t = 0; t < kFormatters; ++t)
            EXPECT_EQ(formatted[t][k], written) << "formatter " << t << ", symbol 0x" << std::hex << symbols[k];
    }
    EXPECT_GT(named, static_cast<int>(symbols.size()) / 2) << "the answers must be worth comparing";
    for (int t = 0; t < kParsers; ++t) {
        for (int k = 0; k < static_cast<int>(std::size(kTexts)); ++k)
            EXPECT_EQ(parsed[t][static_cast<std::size_t>(k)], Parsed(reference, (k + t) % static_cast<int>(std::size(kTexts))));
    }
    // A fixed value, since the comparisons above would also hold if every parse failed alike with
    // -2.
    EXPECT_EQ(Parsed(reference, 0), 12.5);
}
