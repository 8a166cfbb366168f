// State that threads share without building it first: the units manager,
// set on the application's thread while other threads build formatters and
// read the manager and names, and one formatter implementation shared by
// two copies used on two threads. Every answer must be one that a single
// thread could have given.
#include "NvUnitsFormatter.h"
#include "NvUnitsManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

constexpr int kMeter = 0x2001;
constexpr int kInch = 0x2016;
constexpr int kDegree = 0x8002;
constexpr int kLengthGroup = 0x2000;

std::wstring ManagerText(int (UnitsManager::*getter)(wchar_t*, int) const)
{
    const UnitsManager* manager = UnitsManager::GetInstance();
    // Asked with room to spare: the text may change between two calls.
    wchar_t buffer[1024] = {0};
    (manager->*getter)(buffer, 1024);
    return buffer;
}

// Runs kWorkers threads, each repeating round(worker, its round number),
// which returns how many wrong answers it met, while change(step) runs on
// this thread for at least minSteps steps and until every worker has done
// kRoundsEach rounds. The wrong answers of all rounds.
int WrongAnswersWhileChanging(const std::function<int(int, int)>& round, int minSteps,
                              const std::function<void(int)>& change)
{
    constexpr int kWorkers = 4;
    constexpr int kRoundsEach = 3;
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int mine = 0; !stop.load() || mine < kRoundsEach; ++mine) {
                wrong += round(w, mine);
                ++rounds;
            }
        });
    }
    for (int step = 0; step < minSteps || rounds.load() < kWorkers * kRoundsEach; ++step)
        change(step);
    stop = true;
    for (std::thread& t : workers)
        t.join();
    return wrong.load();
}

// The setters run where the application lives, as the README asks of a
// host; the other threads do everything else a host does meanwhile.
TEST(Threads, ManagerSettersBesideFormatterConstructionGettersAndNames)
{
    UnitsManager* manager = UnitsManager::GetInstance();
    const std::wstring folder = (QCoreApplication::applicationDirPath() + QStringLiteral("/de-DE")).toStdWString();
    const std::set<std::wstring> paths = {L"", folder};
    const wchar_t* const locales[] = {L"en-US", L"de-DE", L"fr-FR"};
    const std::set<std::wstring> localeNames(std::begin(locales), std::end(locales));
    const std::set<std::string> languages = {"eng", "deu", "fra"};
    ASSERT_TRUE(manager->SetCurrentLocale(L"en-US"));

    const auto round = [&](int w, int mine) {
        int wrong = 0;
        const std::wstring locale = ManagerText(&UnitsManager::GetCurrentLocale);
        const std::wstring path = ManagerText(&UnitsManager::GetTranslatorFilesPath);
        const char* language = UnitsManager::GetInstance()->GetCurrentLocaleThreeLetterISOLanguageName();
        wrong += localeNames.count(locale) == 1 ? 0 : 1;
        wrong += paths.count(path) == 1 ? 0 : 1;
        wrong += language && languages.count(language) == 1 ? 0 : 1;

        UnitsFormatter f(w % 2 ? nullptr : locales[mine % 3]);
        wchar_t buffer[256] = {0};
        wrong += f.GetDisplayName(kLengthGroup, buffer, 256) == eEOk && buffer[0] != 0 ? 0 : 1;
        wrong += f.Format(1.5, kMeter, buffer, 256) == eEOk && buffer[0] != 0 ? 0 : 1;
        double value = 0;
        wrong += f.Parse(L"2 m", value, kMeter) == eEOk && value == 2 ? 0 : 1;
        return wrong;
    };
    const auto change = [&](int step) {
        EXPECT_TRUE(manager->SetTranslatorFilesPath(step % 2 ? folder.c_str() : L""));
        EXPECT_TRUE(manager->SetCurrentLocale(locales[step % 3]));
        std::this_thread::yield();
    };
    EXPECT_EQ(WrongAnswersWhileChanging(round, 40, change), 0);
    manager->SetTranslatorFilesPath(L"");
    manager->SetCurrentLocale(L"en-US");
}

// What a formatter answers for a fixed list of cases: each symbol class,
// degrees-minutes-seconds with decimal seconds among them, and parsing.
struct Answer {
    ErrorCode code;
    std::wstring text;
    double value;
    bool operator==(const Answer& o) const
    {
        return code == o.code && text == o.text && std::memcmp(&value, &o.value, sizeof value) == 0;
    }
};

std::vector<Answer> AnswersOf(const UnitsFormatter& f)
{
    const struct {
        double value;
        int unit;
        int symbol;
    } formats[] = {
        {1234.5678, kMeter, 0},       {12.3456, kDegree, 0x408002}, {63.5, kInch, 0x702016},
        {-33.25, kDegree, 0x508002},  {1, kMeter, 0x10200E},        {12.3456, kDegree, 0x608002},
        {2.5, kMeter, kLengthGroup},  {0.5, kInch, 0},
    };
    const struct {
        const wchar_t* text;
        int unit;
    } parses[] = {
        {L"5 m", kMeter},       {L"1,234.5 m", kMeter},          {L"12\u00B030'15\"", kDegree},
        {L"5' 3 1/2\"", kInch}, {L"N 45\u00B030' E", kDegree},   {L"-7.25e2 mm", kMeter},
    };
    std::vector<Answer> answers;
    wchar_t buffer[256];
    for (const auto& c : formats) {
        buffer[0] = 0;
        double displayed = 0;
        const ErrorCode code = f.Format(c.value, c.unit, buffer, 256, c.symbol, &displayed);
        answers.push_back({code, buffer, displayed});
    }
    for (const auto& c : parses) {
        double value = -1;
        const ErrorCode code = f.Parse(c.text, value, c.unit);
        answers.push_back({code, std::wstring(), value});
    }
    return answers;
}

void UseSixDecimals(UnitsFormatter& f)
{
    // Precision 6: the seconds of degrees-minutes-seconds have decimals of
    // their own, while every other number has six.
    ASSERT_EQ(f.SetNumberDecimalPrecision(6), eEOk);
    f.SetNumericFormat(eNFFixedPoint);
}

// Copies share one implementation; Format and Parse on them write nothing
// of it, so two threads get what one thread alone gets. The shared
// formatter is fresh: nothing it fills on first use is filled beforehand.
TEST(Threads, TwoCopiesOfOneFormatterOnTwoThreadsAnswerAsOneThreadDoes)
{
    UnitsFormatter reference(L"en-US");
    UseSixDecimals(reference);
    const std::vector<Answer> expected = AnswersOf(reference);
    ASSERT_EQ(expected[0].text.substr(0, 11), L"1234.567800");
    ASSERT_EQ(expected[1].text, L"12\u00B020'44.16\"") << "seconds with decimals of their own";

    UnitsFormatter original(L"en-US");
    UseSixDecimals(original);
    const UnitsFormatter copies[2] = {original, original};
    constexpr int kRounds = 2000;
    std::atomic<int> wrong{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (const UnitsFormatter& copy : copies) {
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round) {
                const std::vector<Answer> answers = AnswersOf(copy);
                for (std::size_t i = 0; i < answers.size(); ++i)
                    wrong += answers[i] == expected[i] ? 0 : 1;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(original.GetNumberDecimalPrecision(), 6);
}

// Formatters of one locale share the files found for it while they are
// unchanged; a file rewritten meanwhile has the next formatter load the
// files anew, while others still read the ones they share. Whatever a
// thread meets (the old file, the new one, one half written and refused),
// its names come from one whole file.
TEST(Threads, FormattersOfALocaleBuiltWhileItsUnitsFileIsRewritten)
{
    UnitsManager* manager = UnitsManager::GetInstance();
    const QString shipped = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm",
                             "NvCoreUnitsUI_units_parsing_alternate_symbols.qm"})
        ASSERT_TRUE(QFile::copy(shipped + QStringLiteral("/en-US/") + QLatin1String(name), dir.filePath(QLatin1String(name))));
    const QString units = dir.filePath(QStringLiteral("NvCoreUnitsUI.qm"));
    QByteArray versions[2];
    for (int i = 0; i < 2; ++i) {
        QFile file(shipped + (i ? QStringLiteral("/de-DE") : QStringLiteral("/en-US")) + QStringLiteral("/NvCoreUnitsUI.qm"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        versions[i] = file.readAll();
    }
    ASSERT_TRUE(manager->SetTranslatorFilesPath(dir.path().toStdWString().c_str()));
    const std::set<std::wstring> lengths = {L"Length", L"L\u00E4nge"};

    const auto round = [&](int, int) {
        int wrong = 0;
        const UnitsFormatter f(L"en-US");
        wchar_t buffer[256] = {0};
        wrong += f.GetDisplayName(kLengthGroup, buffer, 256) == eEOk && lengths.count(buffer) == 1 ? 0 : 1;
        wrong += f.Format(1.5, kMeter, buffer, 256) == eEOk && buffer[0] != 0 ? 0 : 1;
        return wrong;
    };
    const auto change = [&](int step) {
        QFile file(units);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray& bytes = versions[step % 2];
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    EXPECT_EQ(WrongAnswersWhileChanging(round, 20, change), 0);
    manager->SetTranslatorFilesPath(L"");
}

// The English texts a translation lacks are loaded at its first missing
// text, which two copies of one formatter may reach on two threads at
// once. The locale's units file here holds only symbol texts (a real file
// of another kind), so every group name is missing from it.
TEST(Threads, FirstMissingTextAskedOnTwoThreadsAtOnce)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/xx-MISS");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString unitsFile = folder + QStringLiteral("/NvCoreUnitsUI.qm");
    QFile::remove(unitsFile);
    const QString symbolsFile =
        QCoreApplication::applicationDirPath() + QStringLiteral("/de-DE/NvCoreUnitsUI_units_symbols.qm");
    ASSERT_TRUE(QFile::copy(symbolsFile, unitsFile));
    {
        // The first formatter builds the locale, and its texts have it ask
        // for English ones. Formatters share the files of their locale while
        // they are unchanged, so the file is then seen to change: the one the
        // threads share has files of its own, and has asked for no text yet.
        const UnitsFormatter builder(L"xx-MISS");
        {
            QFile touched(unitsFile);
            ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
            ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
        }
        const UnitsFormatter original(L"xx-MISS");
        const UnitsFormatter copies[2] = {original, original};
        std::atomic<int> wrong{0};
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (const UnitsFormatter& copy : copies) {
            threads.emplace_back([&] {
                ++ready;
                while (ready.load() < 2)
                    std::this_thread::yield();
                wchar_t name[64] = {0};
                const bool right = copy.GetDisplayName(kLengthGroup, name, 64) == eEOk && std::wcscmp(name, L"Length") == 0;
                wrong += right ? 0 : 1;
            });
        }
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(wrong.load(), 0);
    }
    QDir(folder).removeRecursively();
}

} // namespace
