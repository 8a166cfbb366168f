// Formatters created and used on eight threads at once, for the same and for
// different locales: the first use of a locale, the process-wide name maps
// and the symbol table must come out as if one thread had done everything.
// Every answer is compared with the one a single thread gives.
#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include "Parser/SymbolTable.h"
#include "StartLine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Not a multiple of kLocaleCount, so the locales are shared out unevenly: starting at t % 3, three
// threads begin with en-US, three with de-DE and two with fr-FR.
constexpr int kThreads = 8;
const wchar_t* const kLocales[] = {L"en-US", L"de-DE", L"fr-FR"};
// Must equal the number of entries in kLocales, since it serves both as the modulus that picks a
// locale and as the bound of the loops over them.
constexpr int kLocaleCount = 3;

constexpr int kMeter = 0x2001;
constexpr int kMillimeterSymbol = 0x10200E;
constexpr int kFoot = 0x2017;
constexpr int kInch = 0x2016;
constexpr int kFeetInchesSymbol = 0x402016;
constexpr int kDegree = 0x8002;
constexpr int kDegreeMinuteSecondSymbol = 0x308002;
constexpr int kBearingSymbol = 0x408002;
constexpr int kRadian = 0x8001;
constexpr int kCelsius = 0x2A002;
constexpr int kKilometer = 0x2009;
constexpr int kKilometerSymbol = 0x102009;
constexpr int kMeterPerSecond = 0x28001;
constexpr int kLengthGroup = 0x2000;

struct FormatCase {
    double value;
    int unit;
    int symbol;
    NumberFormat format;
    int precision;
};

const FormatCase kFormatCases[] = {
    {1234.5678, kMeter, 0, eNFNumber, 2},
    {1, kFoot, kMillimeterSymbol, eNFFixedPoint, 3},
    {63.5, kInch, kFeetInchesSymbol, eNFFraction, 4},
    {12.5042, kDegree, kDegreeMinuteSecondSymbol, eNFFixedPoint, 2},
    {-33.25, kDegree, kBearingSymbol, eNFNumber, 1},
    {-40, kCelsius, 0, eNFGeneral, 6},
    {1e-5, kKilometer, 0, eNFExponential, 3},
    {0.5, kRadian, kDegree, eNFNumber, 4},
    {-1e300, kMeter, kLengthGroup, eNFExponentialLower, 2},
};

struct ParseCase {
    const wchar_t* text;
    int unit;
};

const ParseCase kParseCases[] = {
    {L"5 m", kMeter},
    {L"1,234.5 m", kMeter},
    {L"12", kMeter},
    {L"3/4", kMeter},
    {L"5\u2032 3\u2033", kInch},
    {L"12\u00B030\u203215\u2033", kDegree},
    {L"N 45\u00B030' E", kDegree},
    {L"5 m/s", kMeterPerSecond},
    {L"2 km", kMeter},
    {L"5 #", kMeter},
};

// What one formatter answered for every case, in case order.
struct Answers {
    std::vector<ErrorCode> codes;
    std::vector<std::wstring> texts; // formatted texts, then names
    std::vector<double> values;      // displayed values, then parsed values

    bool operator==(const Answers& other) const
    {
        // The size test comes before memcmp, which would otherwise read past the shorter array.
        // Comparing bytes asks for the very same bits: 0.0 and -0.0 count as different, while a
        // NaN equals an identical NaN, which == on doubles would deny.
        return codes == other.codes && texts == other.texts && values.size() == other.values.size()
            && std::memcmp(values.data(), other.values.data(), values.size() * sizeof(double)) == 0;
    }
};

// Changes the formatter's number format, precision and symbol strings as it goes, so each thread
// passes formatters of its own. Results are appended in a fixed order, failures included, because
// Answers are compared position by position.
Answers RunCases(UnitsFormatter& f)
{
    Answers a;
    wchar_t buffer[256];
    for (const FormatCase& c : kFormatCases) {
        f.SetNumericFormat(c.format);
        f.SetNumberDecimalPrecision(c.precision);
        double displayed = 0;
        // Cleared for each case, as displayed is, so that a call that writes nothing records an
        // empty text and 0 instead of the answer of the case before.
        buffer[0] = 0;
        a.codes.push_back(f.Format(c.value, c.unit, buffer, 256, c.symbol, &displayed));
        a.texts.push_back(buffer);
        a.values.push_back(displayed);
    }
    // The loop above leaves the format and precision of its last case, eNFExponentialLower with 2;
    // the calls below need settings that don't depend on the table's order.
    f.SetNumericFormat(eNFNumber);
    f.SetNumberDecimalPrecision(2);
    for (const ParseCase& c : kParseCases) {
        double value = -1;
        a.codes.push_back(f.Parse(c.text, value, c.unit));
        a.values.push_back(value);
    }
    // The formatter's own symbol strings, read and written beside the shared table.
    a.codes.push_back(f.SetSymbolFormattingString(kKilometerSymbol, L"{0} kilometres"));
    a.codes.push_back(f.SetSymbolParsingString(kKilometerSymbol, L"{0} klicks"));
    buffer[0] = 0;
    a.codes.push_back(f.Format(2.5, kKilometer, buffer, 256));
    a.texts.push_back(buffer);
    // Asks for the text just set and for the usual one. Whatever comes back is recorded without
    // judgement, since only agreement between runs matters.
    for (const wchar_t* text : {L"3 klicks", L"3 km"}) {
        double value = -1;
        a.codes.push_back(f.Parse(text, value, kMeter));
        a.values.push_back(value);
    }
    // Removed again, so that every run of a kept formatter starts alike.
    a.codes.push_back(f.SetSymbolFormattingString(kKilometerSymbol, nullptr));
    a.codes.push_back(f.SetSymbolParsingString(kKilometerSymbol, nullptr));
    for (int id : {kLengthGroup, kMeter, kMillimeterSymbol, kDegreeMinuteSecondSymbol}) {
        buffer[0] = 0;
        a.codes.push_back(f.GetDisplayName(id, buffer, 256));
        a.texts.push_back(buffer);
    }
    buffer[0] = 0;
    a.codes.push_back(f.GetNumberFormatDisplayName(eNFFraction, buffer, 256));
    a.texts.push_back(buffer);
    return a;
}

// Serves failure messages only; equality is decided by operator==. Values print with the stream's
// default six significant digits, so two differing answers can look alike here. The separators
// make the result non-empty even for empty Answers, which firstMismatch relies on.
std::string Describe(const Answers& a)
{
    std::ostringstream out;
    for (size_t i = 0; i < a.codes.size(); ++i)
        out << a.codes[i] << ' ';
    out << '|';
    for (const std::wstring& t : a.texts)
        out << ' ' << std::string(t.begin(), t.end());
    out << " |";
    for (double v : a.values)
        out << ' ' << v;
    return out.str();
}

} // namespace

// Each process runs one test, so this is the first use of every locale.
TEST(Threads, FirstUseOfEachLocaleOnEightThreadsAtOnce)
{
    // Any earlier use of a locale in this process stops the test here, as the threads would no
    // longer be the first to ask.
    ASSERT_EQ(SymbolTable::Instance().LocaleCount(), 0);
    StartLine start(kThreads);
    // Sized before the threads start, so the outer vector never moves and each thread appends only
    // to its own element without a lock. It is read after the joins.
    std::vector<std::vector<Answers>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            // Different threads reach the locales in different orders.
            for (int k = 0; k < kLocaleCount; ++k) {
                // Thread 4, for example, takes de-DE, fr-FR and then en-US.
                UnitsFormatter f(kLocales[(t + k) % kLocaleCount]);
                seen[t].push_back(RunCases(f));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // Threads that met at the same new locale must have added it once, not once each.
    EXPECT_EQ(SymbolTable::Instance().LocaleCount(), kLocaleCount);
    for (int k = 0; k < kLocaleCount; ++k) {
        UnitsFormatter f(kLocales[k]);
        // Worked out after the threads have finished; doing it earlier would take the first use
        // away from them.
        const Answers expected = RunCases(f);
        for (int t = 0; t < kThreads; ++t) {
            // Undoes the rotation to find where thread t put locale k. For t = 4 and k = 0 this is
            // (3 - 1 + 0) % 3 = 2, and that thread's step 2 did use locale (4 + 2) % 3 = 0. Adding
            // kLocaleCount keeps the index from going negative.
            const Answers& got = seen[t][(kLocaleCount - t % kLocaleCount + k) % kLocaleCount];
            EXPECT_TRUE(got == expected) << "thread " << t << ", locale " << k << "\n got:      " << Describe(got)
                                         << "\n expected: " << Describe(expected);
        }
    }
}

TEST(Threads, FormattersCreatedAndUsedOnEightThreadsGiveTheSingleThreadedAnswers)
{
    std::vector<Answers> expected;
    for (const wchar_t* locale : kLocales) {
        UnitsFormatter f(locale);
        expected.push_back(RunCases(f));
    }
    // The answers must be worth comparing: real texts and values.
    ASSERT_EQ(expected[0].codes[0], eEOk);
    ASSERT_FALSE(expected[0].texts[0].empty());

    // Checked only between rounds, so a round already begun runs to its end.
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::atomic<int> mismatches{0};
    std::atomic<int> rounds{0};
    // One slot per thread, because strings, unlike the counters, can't be written by several
    // threads unguarded.
    std::vector<std::string> firstMismatch(kThreads);
    StartLine start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            // One long-lived formatter per locale, and a new one every round.
            std::vector<UnitsFormatter> kept;
            for (const wchar_t* locale : kLocales)
                kept.emplace_back(locale);
            for (int round = 0; std::chrono::steady_clock::now() < stop; ++round) {
                const int k = (t + round) % kLocaleCount;
                UnitsFormatter fresh(kLocales[k]);
                for (UnitsFormatter* f : {&fresh, &kept[k]}) {
                    const Answers got = RunCases(*f);
                    // fetch_add returns the count before adding, so the >= 0 test always holds and
                    // merely lets the counting happen inside the condition. It must stand before
                    // the empty() test, or only a thread's first mismatch would be counted.
                    if (!(got == expected[k]) && mismatches.fetch_add(1) >= 0 && firstMismatch[t].empty())
                        firstMismatch[t] = Describe(got);
                }
                rounds.fetch_add(1);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // A total over all threads, not a minimum for each one.
    EXPECT_GE(rounds.load(), kThreads);
    EXPECT_EQ(mismatches.load(), 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(firstMismatch[t].empty()) << "thread " << t << ": " << firstMismatch[t];
}

TEST(Threads, ManagerIsCreatedOnceWhenThreadsAskForItTogether)
{
    UnitsManager::Uninitialize();
    StartLine start(kThreads);
    std::vector<UnitsManager*> got(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            got[t] = UnitsManager::GetInstance();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Checked first, since eight null pointers would also pass as equal below.
    ASSERT_NE(got[0], nullptr);
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(got[t], got[0]) << "thread " << t;
    EXPECT_EQ(UnitsManager::GetInstance(), got[0]);
    wchar_t locale[32];
    EXPECT_GT(got[0]->GetCurrentLocale(locale, 32), 0);
}
