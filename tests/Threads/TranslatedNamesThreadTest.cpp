// The texts of a locale's symbols and unit types are worked out for the
// whole table once they are asked for in bulk, whichever thread crosses
// that line first. Threads that ask for every text at once, through one
// object, must meet one table and read texts that are whole.
#include "NvUnitsManager.h"

#include "StartLine.h"
#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include <QString>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

TEST(Threads, EverySymbolTextOfALocaleAskedOnFourThreadsAtOnce)
{
    ASSERT_TRUE(UnitsManager::GetInstance()->SetCurrentLocale(L"en-US"));
    // Built here and asked nothing yet.
    const UnitsDisplayNames names(QStringLiteral("de-DE"));

    constexpr int kThreads = 4;
    std::vector<std::vector<QString>> seen(kThreads);
    StartLine start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.Arrive();
            // Half go through the symbols first, half through the unit types.
            std::vector<QString>& texts = seen[std::size_t(t)];
            const auto symbols = [&] {
                for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
                    texts.push_back(names.GetUnitSymbolText(e->id));
            };
            const auto types = [&] {
                for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e)
                    texts.push_back(names.GetUnitTypeName(e->id));
            };
            if (t % 2) {
                types();
                symbols();
            } else {
                symbols();
                types();
            }
        });
    }
    for (std::thread& t : threads)
        t.join();

    std::vector<QString> symbolTexts;
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
        symbolTexts.push_back(names.GetUnitSymbolText(e->id));
    std::vector<QString> typeNames;
    for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e)
        typeNames.push_back(names.GetUnitTypeName(e->id));
    std::vector<QString> symbolsFirst = symbolTexts;
    symbolsFirst.insert(symbolsFirst.end(), typeNames.begin(), typeNames.end());
    std::vector<QString> typesFirst = typeNames;
    typesFirst.insert(typesFirst.end(), symbolTexts.begin(), symbolTexts.end());
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(seen[std::size_t(t)], t % 2 ? typesFirst : symbolsFirst) << "thread " << t;
}

} // namespace
