// A locale's alternate spellings are collected from its files the first time
// anyone asks for them, not when the locale is built. Threads that ask at
// once, through the same object and through the locale's name, must meet
// one collection and read lists that are whole.
#include "NvUnitsManager.h"

#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

TEST(Threads, FirstAskForALocalesSpellingsOnFourThreadsAtOnce)
{
    ASSERT_TRUE(UnitsManager::GetInstance()->SetCurrentLocale(L"en-US"));
    // Built here and asked nothing yet: no parse has entered its texts.
    const UnitsDisplayNames names(QStringLiteral("fr-FR"));
    const QString locale = names.GetLocale();

    constexpr int kThreads = 4;
    std::vector<std::vector<QStringList>> seen(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads)
                std::this_thread::yield();
            // Half ask the object, half the process by the locale's name.
            for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
                seen[t].push_back(t % 2 ? UnitsDisplayNames::GetAlternateParseSymbols(locale, e->id)
                                        : names.GetAlternateParseSymbols(e->id));
        });
    }
    for (std::thread& t : threads)
        t.join();

    int withSpellings = 0;
    int place = 0;
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e, ++place) {
        const QStringList& expected = names.GetAlternateParseSymbols(e->id);
        withSpellings += expected.isEmpty() ? 0 : 1;
        for (int t = 0; t < kThreads; ++t)
            ASSERT_EQ(seen[t][std::size_t(place)], expected) << "thread " << t << " symbol 0x" << std::hex << e->id;
    }
    EXPECT_GT(withSpellings, 0) << "the locale's file holds spellings";
}

} // namespace
