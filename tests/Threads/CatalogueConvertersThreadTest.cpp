// The catalogue makes a group's converters when one of them is first asked
// for. Threads that ask for converters of every group at once, in a process
// where none was asked for before, must each get the one converter of a unit,
// whole: its id, factor, offset and tag as the catalogue rows give them.
#include "CatalogueConverterCheck.h"
#include "CoreUnits/UnitCatalogue.h"
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace norvel::platform::core::units;

TEST(Threads, FirstConvertersOfEachGroupAskedForOnManyThreadsAtOnce)
{
    int groupCount = 0;
    int unitCount = 0;
    const catalogue::GroupRow* groups = catalogue::Groups(&groupCount);
    const catalogue::UnitRow* rows = catalogue::Units(&unitCount);
    const UnitsConfig* config = UnitsConfig::GetInstance();

    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<std::vector<const UnitConverter*>> seen(kThreads, std::vector<const UnitConverter*>(size_t(unitCount)));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
            }
            // Each thread starts at another unit, so that groups are first
            // asked for on different threads.
            for (int k = 0; k < unitCount; ++k) {
                const int u = (k + t * unitCount / kThreads) % unitCount;
                seen[size_t(t)][size_t(u)] = config->FindConverter(rows[u].id);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    for (int u = 0; u < unitCount; ++u) {
        const catalogue::UnitRow& row = rows[u];
        const UnitConverter* converter = seen[0][size_t(u)];
        ASSERT_NE(converter, nullptr) << row.name();
        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(seen[size_t(t)][size_t(u)], converter) << row.name();
        ExpectConverterOfRow(*converter, row, groups);
    }
    EXPECT_EQ(groupCount, catalogue::kGroupCount);
}
